// Floors of the pharmacy, the computer club and the sanatorium: black where
// the text and buttons stand, each place's own sign glowing low and dim.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

void soft_light(QPainter& p, const QPointF& c, double radius, const QColor& colour, const QRectF& area) {
  QRadialGradient g(c, radius);
  g.setColorAt(0, colour);
  g.setColorAt(1, kit::with_alpha(colour, 0));
  p.fillRect(area, g);
}

// Black down to the last strip, so the buttons' black corners never show;
// the place's hue rises in that strip.
constexpr double kStrip = 48;
QImage floor_of(QSize size, double hue, double light = 0.13) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  QLinearGradient sky(0, size.height() - kStrip, 0, size.height());
  sky.setColorAt(0.00, QColor(Qt::black));
  sky.setColorAt(1.00, kit::hsl(hue, 0.35, light));
  p.fillRect(QRectF(QPointF(0, 0), size), sky);
  return img;
}

// Low roofs along the bottom, a few windows lit.
void street(QPainter& p, kit::Dice& dice, QSize size, const QColor& wall, const QColor& lit) {
  const double h = size.height();
  for (double x = -dice.range(0, 20); x < size.width();) {
    const double w = dice.range(18, 40);
    const double top = h - dice.range(10, 24);
    p.fillRect(QRectF(x, top, w, h - top), wall);
    for (double wy = top + 4; wy + 2 < h; wy += 6)
      for (double wx = x + 3; wx + 2 < x + w - 2; wx += 6)
        if (dice.unit() < 0.12) p.fillRect(QRectF(wx, wy, 2, 2), lit);
    x += w + dice.range(0, 3);
  }
}

QImage pharmacy(QSize size) {
  QImage img = floor_of(size, 150);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(3106);
  const QRectF all(QPointF(0, 0), size);
  // A green cross sign over the street, left of the notes.
  const QPointF at(size.width() - 30, size.height() - 26);
  soft_light(p, at, 40, kit::hsl(140, 0.9, 0.45, 0.35), all);
  street(p, dice, size, kit::hsl(160, 0.30, 0.06), kit::hsl(120, 0.6, 0.6, 0.4));
  const double arm = 5, len = 15;
  QPainterPath cross;
  cross.addRect(QRectF(at.x() - arm / 2, at.y() - len / 2, arm, len));
  cross.addRect(QRectF(at.x() - len / 2, at.y() - arm / 2, len, arm));
  cross.setFillRule(Qt::WindingFill);
  p.fillPath(cross.simplified(), kit::hsl(135, 0.85, 0.55));
  return img;
}

QImage computer_club(QSize size) {
  QImage img = floor_of(size, 215);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(3107);
  const QRectF all(QPointF(0, 0), size);
  street(p, dice, size, kit::hsl(225, 0.30, 0.06), kit::hsl(200, 0.7, 0.65, 0.4));
  // A row of screens glowing in the club's shop window, under the note.
  for (int i = 0; i < 5; ++i) {
    const QRectF screen(size.width() - 118 + i * 22, size.height() - 14, 16, 10);
    soft_light(p, screen.center(), 14, kit::hsl(195, 0.9, 0.55, 0.30), all);
    kit::plate(p, screen, 1.5,
               {kit::hsl(190 + i * 12, 0.8, 0.55), kit::hsl(205 + i * 12, 0.8, 0.32), kit::hsl(215, 0.4, 0.15), 0.3});
  }
  return img;
}

QImage sanatorium(QSize size) {
  QImage img = floor_of(size, 200, 0.20);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(3108);
  const double h = size.height();
  const QRectF all(QPointF(0, 0), size);
  // A calm lake under a low moon, pines on the far shore.
  soft_light(p, QPointF(size.width() - 34, h - 16), 46, kit::hsl(200, 0.5, 0.75, 0.22), all);
  p.setPen(Qt::NoPen);
  p.setBrush(kit::hsl(48, 0.6, 0.82));
  p.drawEllipse(QPointF(size.width() - 34, h - 19), 5.5, 5.5);
  p.fillRect(QRectF(0, h - 8, size.width(), 8), kit::hsl(200, 0.45, 0.09));
  for (double x = 4; x < size.width() - 60; x += dice.range(9, 16)) {
    const double tall = dice.range(10, 20);
    QPainterPath pine;
    pine.moveTo(x, h - 8);
    pine.lineTo(x + tall * 0.28, h - 8 - tall);
    pine.lineTo(x + tall * 0.56, h - 8);
    pine.closeSubpath();
    p.fillPath(pine, kit::hsl(170, 0.30, 0.04));
  }
  for (int i = 0; i < 4; ++i)  // the moon's path on the water
    p.fillRect(QRectF(size.width() - 44 + i * 3, h - 6 + i * 1.5, 20 - i * 6, 0.8), kit::hsl(48, 0.5, 0.7, 0.5));
  return img;
}

}  // namespace

void draw_city_places(Output& out) {
  out.image_jpg(QStringLiteral("apteka_fon.jpg"), pharmacy({330, 220}));
  out.image_jpg(QStringLiteral("ksalon_fon.jpg"), computer_club({330, 250}));
  out.image_jpg(QStringLiteral("sanatory_fon.jpg"), sanatorium({330, 280}));
}
