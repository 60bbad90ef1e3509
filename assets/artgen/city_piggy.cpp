// The floors of the piggy bank's three windows and the estate agency: black
// where the text stands, a quiet street along the bottom edge, and a sign of
// the place (a piggy bank with a coin, the houses on offer).

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

// Night sky fading in over the lower part, with a few stars.
void evening(QPainter& p, kit::Dice& dice, const QSize size, double from) {
  const double h = size.height();
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0.0, QColor(Qt::black));
  sky.setColorAt(from, QColor(Qt::black));
  sky.setColorAt(1.0, kit::hsl(275, 0.30, 0.14));
  p.fillRect(QRectF(QPointF(0, 0), size), sky);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < size.width() / 25; ++i) {
    p.setBrush(QColor(220, 230, 255, static_cast<int>(dice.range(30, 120))));
    const double r = dice.range(0.5, 1.0);
    p.drawEllipse(QPointF(dice.range(0, size.width()), dice.range(h * (from + 0.02), h - 30)), r, r);
  }
}

// Low houses with pitched roofs and warm windows, from x0 to x1 on the ground.
void houses(QPainter& p, kit::Dice& dice, double x0, double x1, double ground, double tallest, const QColor& wall) {
  for (double x = x0; x < x1;) {
    const double w = dice.range(22, 40);
    const double body = dice.range(tallest * 0.45, tallest * 0.75);
    const double roof = dice.range(6, 11);
    QPainterPath house;
    house.moveTo(x, ground);
    house.lineTo(x, ground - body);
    house.lineTo(x + w / 2, ground - body - roof);
    house.lineTo(x + w, ground - body);
    house.lineTo(x + w, ground);
    house.closeSubpath();
    p.fillPath(house, wall);
    for (double wy = ground - body + 5; wy + 5 < ground - 2; wy += 9)
      for (double wx = x + 5; wx + 4 < x + w - 3; wx += 8)
        if (dice.unit() < 0.45) p.fillRect(QRectF(wx, wy, 4, 5), kit::hsl(dice.range(34, 46), 0.85, 0.62, 0.55));
    x += w + dice.range(1, 6);
  }
}

// A small piggy bank seen from the side, lit from the top-left, with a coin
// over its slot.
void piggy_bank(QPainter& p, const QPointF& feet, double size) {
  const double w = size * 1.3, h = size;
  const QRectF body(feet.x() - w / 2, feet.y() - h - size * 0.12, w, h);
  p.setPen(Qt::NoPen);
  QRadialGradient skin(body.topLeft() + QPointF(w * 0.3, h * 0.25), w * 0.9);
  skin.setColorAt(0, kit::hsl(340, 0.65, 0.78));
  skin.setColorAt(1, kit::hsl(340, 0.45, 0.42));
  p.setBrush(skin);
  for (double leg : {0.22, 0.62})
    p.drawRoundedRect(QRectF(body.left() + w * leg, body.bottom() - h * 0.15, w * 0.14, h * 0.3), 2, 2);
  p.drawEllipse(body);
  p.drawEllipse(QRectF(body.right() - w * 0.1, body.top() + h * 0.35, w * 0.16, h * 0.26));  // snout
  QPainterPath ear;
  ear.moveTo(body.left() + w * 0.62, body.top() + h * 0.1);
  ear.lineTo(body.left() + w * 0.72, body.top() - h * 0.12);
  ear.lineTo(body.left() + w * 0.80, body.top() + h * 0.14);
  p.drawPath(ear);
  p.setBrush(kit::hsl(340, 0.5, 0.25));
  p.drawEllipse(QPointF(body.left() + w * 0.78, body.top() + h * 0.38), size * 0.05, size * 0.05);  // eye
  p.fillRect(QRectF(body.center().x() - w * 0.12, body.top() + h * 0.04, w * 0.24, size * 0.05),
             kit::hsl(340, 0.5, 0.25));  // slot
  const QPointF coin(body.center().x(), body.top() - size * 0.22);
  QRadialGradient gold(coin - QPointF(size * 0.06, size * 0.06), size * 0.25);
  gold.setColorAt(0, kit::hsl(48, 0.95, 0.75));
  gold.setColorAt(1, kit::hsl(40, 0.85, 0.40));
  p.setBrush(gold);
  p.drawEllipse(coin, size * 0.16, size * 0.16);
}

QImage piggy_floor(const QSize size, std::uint32_t seed) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(seed);
  evening(p, dice, size, 0.70);
  const double ground = size.height();
  houses(p, dice, -8, size.width(), ground, 26, kit::hsl(250, 0.30, 0.08));
  piggy_bank(p, QPointF(size.width() - 26, ground - 2), 20);
  p.end();
  return img;
}

QImage agency_floor(const QSize size, std::uint32_t seed) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(seed);
  evening(p, dice, size, 0.62);
  const double ground = size.height();
  houses(p, dice, -10, size.width(), ground - 6, 58, kit::hsl(248, 0.28, 0.12));
  houses(p, dice, -4, size.width(), ground, 34, kit::hsl(245, 0.35, 0.05));
  p.end();
  return img;
}

}  // namespace

void draw_piggy_and_agency(Output& out) {
  out.image_jpg(QStringLiteral("kop_fon.jpg"), piggy_floor({300, 200}, 4100));
  out.image_jpg(QStringLiteral("addk_fon.jpg"), piggy_floor({300, 170}, 4200));
  out.image_jpg(QStringLiteral("takek_fon.jpg"), piggy_floor({300, 190}, 4300));
  out.image_jpg(QStringLiteral("home_fon.jpg"), agency_floor({360, 300}, 4400));
}
