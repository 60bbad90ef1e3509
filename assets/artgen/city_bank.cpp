// The bank's floors: black where the texts and buttons stand, and along the
// bottom edge the bank itself, a lit colonnade among the night houses.

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cstdint>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

// Lays buildings left to right, starting up to 20 pixels left of the edge so the row has no gap
// there. Each building is 12 to 34 wide, with its top chosen between top_min and top_max and its
// wall running down to bottom. Each 5 by 6 window cell lights with chance lit_share. The draws
// come from the caller's dice in order.
void houses(QPainter& p, kit::Dice& dice, double width, double bottom, double top_min, double top_max,
            const QColor& wall, double lit_share) {
  for (double x = -dice.range(0, 20); x < width;) {
    const double w = dice.range(12, 34);
    const double top = dice.range(top_min, top_max);
    p.fillRect(QRectF(x, top, w, bottom - top), wall);
    for (double wy = top + 3; wy + 2.4 < bottom; wy += 6)
      for (double wx = x + 3; wx + 2 < x + w - 2; wx += 5)
        if (dice.unit() < lit_share) p.fillRect(QRectF(wx, wy, 2, 2.4), kit::hsl(dice.range(36, 48), 0.8, 0.62, 0.5));
    x += w + dice.range(-1, 3);
  }
}

// A small classical bank front: steps, columns with warm light between them,
// a pediment with a gold coin in its face.
void bank_front(QPainter& p, const QPointF& base, double width, double height) {
  const double left = base.x() - width / 2;
  // Steps take the bottom 12% and the pediment the top 30%. With height 47.84 (52 * 0.92), the
  // columns stand between body_top = base.y - 33.49 and base.y - 5.74.
  const double steps = height * 0.12;
  const double roof = height * 0.30;
  const double body_top = base.y() - height + roof;
  const QColor stone = kit::hsl(228, 0.14, 0.30);
  const QColor stone_dark = kit::hsl(230, 0.16, 0.18);

  // Light from inside the hall.
  QLinearGradient hall(0, body_top, 0, base.y() - steps);
  hall.setColorAt(0, kit::hsl(40, 0.90, 0.45));
  hall.setColorAt(1, kit::hsl(30, 0.90, 0.30));
  p.fillRect(QRectF(left + 4, body_top + 3, width - 8, base.y() - steps - body_top - 3), hall);

  const int columns = 5;
  // Five columns spread over width minus 8, so the first stands at left + 4 and the last at left +
  // width - 4, at the edges of the lit hall.
  const double pitch = (width - 8) / (columns - 1);
  for (int i = 0; i < columns; ++i) {
    const double cx = left + 4 + i * pitch;
    QLinearGradient shaft(cx - 2.5, 0, cx + 2.5, 0);
    shaft.setColorAt(0, kit::hsl(40, 0.25, 0.80));  // lit from the left
    shaft.setColorAt(1, kit::hsl(230, 0.12, 0.40));
    p.fillRect(QRectF(cx - 2.5, body_top, 5, base.y() - steps - body_top), shaft);
  }
  p.fillRect(QRectF(left, body_top - 3, width, 4), stone);  // the beam over the columns

  QPolygonF pediment;
  pediment << QPointF(left - 3, body_top - 3) << QPointF(base.x(), base.y() - height)
           << QPointF(left + width + 3, body_top - 3);
  QLinearGradient face(0, base.y() - height, 0, body_top);
  face.setColorAt(0, kit::hsl(228, 0.12, 0.42));
  face.setColorAt(1, stone_dark);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawPolygon(pediment);

  const QPointF coin(base.x(), body_top - roof * 0.38);
  const double r = roof * 0.24;
  QRadialGradient gold(coin - QPointF(r * 0.4, r * 0.4), r * 1.6);
  gold.setColorAt(0, kit::hsl(50, 1.0, 0.78));
  gold.setColorAt(1, kit::hsl(32, 0.95, 0.42));
  p.setBrush(gold);
  p.drawEllipse(coin, r, r);

  for (int i = 0; i < 3; ++i) {
    // Three bands, each a third of steps high. The inset runs 6, 3, 0, so the top step is exactly
    // the front's width, the bottom one is 12 wider, and stone shades alternate.
    const double inset = (2 - i) * 3;
    p.fillRect(QRectF(left - 6 + inset, base.y() - steps + i * steps / 3, width + 12 - 2 * inset, steps / 3 + 0.5),
               i % 2 ? stone_dark : stone);
  }
}

QImage bank_floor(const QSize size, double scene_height, std::uint32_t seed) {
  const QRectF all(QPointF(0, 0), size);
  const double h = size.height();
  // Only the bottom scene_height rows hold the scene; above the horizon the sky stays black,
  // behind the window's texts and buttons.
  const double horizon = h - scene_height;
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(seed);

  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(Qt::black));
  sky.setColorAt(horizon / h, QColor(Qt::black));
  sky.setColorAt(1, kit::hsl(255, 0.32, 0.14));
  p.fillRect(all, sky);

  const QPointF door(size.width() * 0.5, h - 2);
  QRadialGradient halo(door - QPointF(0, scene_height * 0.4), scene_height * 1.6);
  halo.setColorAt(0, kit::hsl(40, 0.9, 0.5, 0.30));
  halo.setColorAt(1, kit::hsl(40, 0.9, 0.5, 0));
  p.fillRect(QRectF(0, horizon, size.width(), scene_height), halo);

  // The farther, taller row is drawn first, then the nearer, darker row over it, then the bank on
  // top. Both rows draw from one dice, so the second row follows on from the first.
  houses(p, dice, size.width(), h, horizon + scene_height * 0.15, horizon + scene_height * 0.45,
         kit::hsl(250, 0.30, 0.11), 0.12);
  houses(p, dice, size.width(), h, horizon + scene_height * 0.45, horizon + scene_height * 0.75,
         kit::hsl(246, 0.34, 0.055), 0.10);
  // The front is 1.9 times the scene height wide. Its peak is 0.92 of that height above the point
  // 2 pixels over the bottom edge: for 52 the peak is 49.8 up, still below the horizon.
  bank_front(p, door, scene_height * 1.9, scene_height * 0.92);

  QLinearGradient street(0, h - 4, 0, h);
  street.setColorAt(0, QColor(0, 0, 0, 0));
  street.setColorAt(1, QColor(0, 0, 0, 200));
  p.fillRect(all, street);
  p.end();
  return img;
}

}  // namespace

void draw_bank(Output& out) {
  // Each window gets its own size, scene height and seed, so the three floors differ.
  out.image_jpg(QStringLiteral("bank_fon.jpg"), bank_floor({330, 236}, 52, 3103));
  out.image_jpg(QStringLiteral("take_fon.jpg"), bank_floor({470, 290}, 42, 3104));
  out.image_jpg(QStringLiteral("give_fon.jpg"), bank_floor({360, 240}, 46, 3105));
}
