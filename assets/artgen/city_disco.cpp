// The night club's door and the disco: a neon-lit entrance, a dark dance
// hall with a mirror ball and a lit floor, and the eleven coloured lamps of
// the light show. The lamps stand on pure black, as the hall behind them is.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

void glow_at(QPainter& p, const QPointF& c, double radius, const QColor& colour, const QRectF& area) {
  QRadialGradient g(c, radius);
  g.setColorAt(0, colour);
  g.setColorAt(1, kit::with_alpha(colour, 0));
  p.fillRect(area, g);
}

// A dim row of houses along the bottom edge, a few windows still lit.
void houses(QPainter& p, kit::Dice& dice, double width, double bottom, double low, double high) {
  for (double x = -dice.range(0, 20); x < width;) {
    const double w = dice.range(14, 38);
    const double top = dice.range(bottom - high, bottom - low);
    p.fillRect(QRectF(x, top, w, bottom - top), kit::hsl(250, 0.30, 0.07));
    for (double wy = top + 4; wy + 3 < bottom; wy += 7)
      for (double wx = x + 3; wx + 3 < x + w - 2; wx += 6)
        if (dice.unit() < 0.12) p.fillRect(QRectF(wx, wy, 2.4, 3), kit::hsl(dice.range(30, 50), 0.8, 0.6, 0.5));
    x += w + dice.range(-2, 2);
  }
}

QImage entrance(QSize size) {
  const QRectF all(QPointF(0, 0), size);
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(350);
  // A red and a violet neon glow behind the sign, faint enough for the text.
  glow_at(p, QPointF(size.width() * 0.5, 36), 150, kit::hsl(350, 0.9, 0.35, 0.30), all);
  glow_at(p, QPointF(size.width() * 0.15, size.height()), 140, kit::hsl(280, 0.8, 0.35, 0.35), all);
  glow_at(p, QPointF(size.width() * 0.85, size.height()), 140, kit::hsl(200, 0.8, 0.35, 0.30), all);
  // A neon tube framing the sign.
  QPen tube(kit::hsl(330, 1.0, 0.55, 0.55), 1.6);
  p.setPen(tube);
  p.setBrush(Qt::NoBrush);
  p.drawPath(kit::rounded(QRectF(38, 21, size.width() - 76, 30), kit::full_radius));
  houses(p, dice, size.width(), size.height(), 6, 22);
  p.end();
  return img;
}

QImage hall(QSize size, double floor_top) {
  const double w = size.width(), h = size.height();
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // The floor: tiles in perspective, each lit in a colour of the show, dimmed
  // so that white text reads over it.
  const double vanish_y = floor_top - 140;
  const int columns = 12;
  const double rows[] = {0.0, 0.16, 0.36, 0.6, 1.0};
  for (int r = 0; r + 1 < 5; ++r)
    for (int c = 0; c < columns; ++c) {
      auto corner = [&](double col, double row) {
        const double y = floor_top + (h - floor_top) * row;
        const double spread = (y - vanish_y) / (h - vanish_y);
        return QPointF(w / 2 + (col / columns - 0.5) * w * 1.6 * spread, y);
      };
      QPolygonF tile;
      tile << corner(c, rows[r]) << corner(c + 1, rows[r]) << corner(c + 1, rows[r + 1]) << corner(c, rows[r + 1]);
      const double hue = std::fmod(c * 47.0 + r * 83.0, 360.0);
      p.setPen(QPen(QColor(0, 0, 0), 1.0));
      p.setBrush(kit::hsl(hue, 0.55, (r + c) % 2 ? 0.10 : 0.16));
      p.drawPolygon(tile);
    }
  QLinearGradient fade(0, floor_top, 0, floor_top + 14);
  fade.setColorAt(0, QColor(0, 0, 0));
  fade.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(0, floor_top, w, 14), fade);

  // The mirror ball between the lamps of the top row, on its wire.
  const QPointF ball(224, 62);
  const double radius = 17;
  p.setPen(QPen(kit::hsl(0, 0, 0.45), 1.0));
  p.drawLine(QPointF(ball.x(), 16), QPointF(ball.x(), ball.y() - radius));
  glow_at(p, ball, radius * 2.2, kit::hsl(210, 0.5, 0.6, 0.25), QRectF(ball.x() - 40, ball.y() - 40, 80, 80));
  QRadialGradient body(ball - QPointF(radius * 0.4, radius * 0.4), radius * 1.5);
  body.setColorAt(0, kit::hsl(210, 0.15, 0.85));
  body.setColorAt(1, kit::hsl(225, 0.25, 0.22));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(ball, radius, radius);
  p.setPen(QPen(QColor(0, 0, 0, 110), 0.8));
  for (double y = -radius + 4; y < radius; y += 4.5) {  // the facets' seams
    const double half = std::sqrt(radius * radius - y * y);
    p.drawLine(QPointF(ball.x() - half, ball.y() + y), QPointF(ball.x() + half, ball.y() + y));
  }
  for (double x = -radius + 4; x < radius; x += 4.5) {
    const double half = std::sqrt(radius * radius - x * x);
    p.drawLine(QPointF(ball.x() + x, ball.y() - half), QPointF(ball.x() + x, ball.y() + half));
  }
  kit::Dice dice(1107);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 12; ++i) {  // glints
    const double a = dice.range(0, 2 * std::numbers::pi), d = dice.range(0, radius * 0.8);
    p.setBrush(QColor(255, 255, 255, static_cast<int>(dice.range(90, 220))));
    p.drawEllipse(ball + QPointF(std::cos(a) * d, std::sin(a) * d), 1.0, 1.0);
  }
  p.end();
  return img;
}

// One lamp of the show: a lit glass globe with a halo and short rays.
QImage lamp(int size, double hue) {
  const QPointF c(size / 2.0, size / 2.0);
  const QRectF all(0, 0, size, size);
  QImage img = kit::canvas(QSize(size, size));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  glow_at(p, c, size * 0.5, kit::hsl(hue, 1.0, 0.5, 0.55), all);
  p.setPen(QPen(kit::hsl(hue, 1.0, 0.7, 0.7), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4 + std::numbers::pi / 8;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(c + dir * (size * 0.24), c + dir * (size * 0.40));
  }
  QRadialGradient globe(c - QPointF(size * 0.05, size * 0.05), size * 0.2);
  globe.setColorAt(0.0, QColor(255, 255, 255));
  globe.setColorAt(0.45, kit::hsl(hue, 1.0, 0.72));
  globe.setColorAt(1.0, kit::hsl(hue, 1.0, 0.42));
  p.setPen(Qt::NoPen);
  p.setBrush(globe);
  p.drawEllipse(c, size * 0.17, size * 0.17);
  p.end();
  return img;
}

}  // namespace

void draw_disco(Output& out) {
  out.image_jpg(QStringLiteral("setka_fon.jpg"), entrance(QSize(346, 174)));
  out.image_jpg(QStringLiteral("inclub_fon.jpg"), hall(QSize(455, 305), 214));
  const double hues[] = {0, 120, 220, 50, 290, 180, 330, 90, 30, 260, 160};
  for (int i = 0; i < 11; ++i) out.image_jpg(QStringLiteral("inclub_f%1.jpg").arg(i + 1), lamp(56, hues[i]));
}
