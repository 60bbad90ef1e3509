// The city map and the car market: a night street map under the map's sign
// plates (drawn with the other buttons), and the road scenes of the car windows.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

// Blocks of houses between streets, seen from above, a river and a park.
void street_map(QPainter& p, const QSize size, kit::Dice& dice) {
  p.fillRect(QRect(QPoint(0, 0), size), kit::hsl(222, 0.30, 0.07));
  const double street = 6;
  for (double y = -10; y < size.height(); y += dice.range(38, 58))
    for (double x = -8; x < size.width();) {
      const double w = dice.range(34, 70);
      const double h = dice.range(30, 50);
      const QRectF block(x + street / 2, y + street / 2, w - street, h - street);
      p.setPen(Qt::NoPen);
      p.setBrush(kit::hsl(225, 0.18, dice.range(0.13, 0.17)));
      p.drawRoundedRect(block, 2, 2);
      // Roofs of the houses on the block.
      p.setBrush(kit::hsl(228, 0.16, 0.20));
      for (double hx = block.left() + 3; hx + 7 < block.right(); hx += dice.range(9, 15))
        if (dice.unit() < 0.55) p.drawRect(QRectF(hx, block.top() + 3, dice.range(5, 8), dice.range(5, 9)));
      x += w;
    }
  // Two avenues in sodium light.
  QPen avenue(kit::hsl(38, 0.75, 0.40, 0.55), 4);
  p.setPen(avenue);
  p.drawLine(QPointF(0, size.height() * 0.42), QPointF(size.width(), size.height() * 0.30));
  p.drawLine(QPointF(size.width() * 0.70, 0), QPointF(size.width() * 0.58, size.height()));
  // The river bends across the town.
  QPainterPath river(QPointF(-10, size.height() * 0.72));
  river.cubicTo(QPointF(size.width() * 0.35, size.height() * 0.60), QPointF(size.width() * 0.55, size.height() * 0.92),
                QPointF(size.width() + 10, size.height() * 0.80));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kit::hsl(200, 0.55, 0.18), 22, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(river);
  p.setPen(QPen(kit::hsl(195, 0.60, 0.26), 2));
  p.drawPath(river.translated(0, -8));
  // A park.
  p.setPen(Qt::NoPen);
  p.setBrush(kit::hsl(130, 0.35, 0.13));
  p.drawEllipse(QRectF(size.width() * 0.62, size.height() * 0.10, 90, 60));
  p.setBrush(kit::hsl(130, 0.40, 0.18));
  for (int i = 0; i < 14; ++i)
    p.drawEllipse(QPointF(size.width() * 0.62 + dice.range(12, 78), size.height() * 0.10 + dice.range(10, 50)), 3, 3);
}

// A map pin where the route meets a door: lime, lit from the top-left.
void pin(QPainter& p, const QPointF& at) {
  QRadialGradient g(at - QPointF(1.5, 1.5), 5);
  g.setColorAt(0, kit::hsl(95, 1.0, 0.80));
  g.setColorAt(1, kit::hsl(110, 0.9, 0.35));
  p.setPen(QPen(QColor(0, 0, 0, 200), 1));
  p.setBrush(g);
  p.drawEllipse(at, 4, 4);
}

QImage map_background() {
  const QSize size(330, 479);
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(1909);
  street_map(p, size, dice);
  // The route along the left edge, one stop beside each door.
  const double route_x = 8;
  p.setPen(QPen(kit::hsl(100, 0.9, 0.45, 0.8), 2, Qt::DotLine, Qt::RoundCap));
  p.drawLine(QPointF(route_x, 40), QPointF(route_x, 40 + 8 * 48 + 17));
  for (int door = 0; door < 9; ++door) pin(p, QPointF(route_x, 40 + door * 48 + 17.5));
  // Calmer under the title and the fare note.
  QLinearGradient veil(0, 0, 0, size.height());
  veil.setColorAt(0.0, QColor(0, 0, 0, 150));
  veil.setColorAt(0.08, QColor(0, 0, 0, 40));
  veil.setColorAt(0.94, QColor(0, 0, 0, 40));
  veil.setColorAt(1.0, QColor(0, 0, 0, 170));
  p.fillRect(QRect(QPoint(0, 0), size), veil);
  p.end();
  return img;
}

// A small car from the side, its headlights on, facing right.
void car(QPainter& p, const QPointF& at, double scale, const QColor& body) {
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  QPainterPath shape;
  shape.moveTo(0, 14);
  shape.lineTo(2, 8);
  shape.lineTo(12, 7);
  shape.lineTo(18, 1);
  shape.lineTo(34, 1);
  shape.lineTo(42, 7);
  shape.lineTo(50, 8);
  shape.lineTo(52, 14);
  shape.closeSubpath();
  QLinearGradient paint(0, 0, 0, 14);
  paint.setColorAt(0, body.lighter(150));
  paint.setColorAt(1, body.darker(160));
  p.setPen(QPen(QColor(0, 0, 0, 220), 0.8));
  p.setBrush(paint);
  p.drawPath(shape);
  p.setBrush(kit::hsl(205, 0.5, 0.55, 0.8));
  p.drawPolygon(QPolygonF({QPointF(19, 3), QPointF(25, 3), QPointF(25, 7), QPointF(14, 7)}));
  p.drawPolygon(QPolygonF({QPointF(27, 3), QPointF(33, 3), QPointF(39, 7), QPointF(27, 7)}));
  p.setBrush(QColor(20, 20, 24));
  p.drawEllipse(QPointF(12, 14), 4, 4);
  p.drawEllipse(QPointF(40, 14), 4, 4);
  QRadialGradient beam(QPointF(52, 10), 26);
  beam.setColorAt(0, kit::hsl(50, 1.0, 0.80, 0.55));
  beam.setColorAt(1, kit::hsl(50, 1.0, 0.80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(beam);
  p.drawPolygon(QPolygonF({QPointF(51, 9), QPointF(80, 4), QPointF(80, 18)}));
  p.restore();
}

// A night road along the bottom edge of a window, black above it.
QImage road_scene(const QSize size, std::uint32_t seed, double road_height) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(seed);
  const double h = size.height();
  const double road_top = h - road_height;
  QLinearGradient dusk(0, road_top - 40, 0, road_top);
  dusk.setColorAt(0, QColor(Qt::black));
  dusk.setColorAt(1, kit::hsl(262, 0.30, 0.12));
  p.fillRect(QRectF(0, road_top - 40, size.width(), 40), dusk);
  // Street lamps along the far side.
  for (double x = dice.range(10, 40); x < size.width(); x += dice.range(60, 90)) {
    p.fillRect(QRectF(x, road_top - 24, 1.5, 24), kit::hsl(230, 0.15, 0.30));
    QRadialGradient lamp(QPointF(x, road_top - 24), 14);
    lamp.setColorAt(0, kit::hsl(40, 1.0, 0.70, 0.55));
    lamp.setColorAt(1, kit::hsl(40, 1.0, 0.70, 0));
    p.fillRect(QRectF(x - 14, road_top - 38, 28, 28), lamp);
  }
  QLinearGradient tarmac(0, road_top, 0, h);
  tarmac.setColorAt(0, kit::hsl(230, 0.10, 0.16));
  tarmac.setColorAt(1, kit::hsl(230, 0.12, 0.07));
  p.fillRect(QRectF(0, road_top, size.width(), road_height), tarmac);
  const double lane = road_top + road_height / 2;
  for (double x = 4; x < size.width(); x += 22)
    p.fillRect(QRectF(x, lane - 0.75, 11, 1.5), kit::hsl(50, 0.6, 0.55, 0.6));
  p.end();
  return img;
}

// The market's yard: the road with a row of cars for sale.
QImage market_background() {
  QImage img = road_scene(QSize(271, 154), 2007, 18);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor paints[] = {kit::hsl(0, 0.55, 0.35), kit::hsl(210, 0.55, 0.35), kit::hsl(45, 0.60, 0.38)};
  for (int i = 0; i < 3; ++i) car(p, QPointF(14 + i * 90, 138), 0.6, paints[i]);
  return img;
}

// The driving school: the road, one learner's car, and a steering wheel
// where the course gauge will stand.
QImage school_background() {
  QImage img = road_scene(QSize(349, 161), 1800, 22);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(304, 66);
  p.setPen(QPen(kit::hsl(215, 0.25, 0.22), 6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 30, 30);
  p.setPen(QPen(kit::hsl(215, 0.25, 0.20), 5));
  p.drawLine(c, c + QPointF(-27, 6));
  p.drawLine(c, c + QPointF(27, 6));
  p.drawLine(c, c + QPointF(0, 28));
  p.setBrush(kit::hsl(215, 0.25, 0.24));
  p.drawEllipse(c, 7, 7);
  car(p, QPointF(290, 143), 0.8, kit::hsl(130, 0.45, 0.35));
  return img;
}

QImage purchase_background() {
  QImage img = road_scene(QSize(343, 186), 13000, 18);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  car(p, QPointF(286, 170), 0.95, kit::hsl(350, 0.65, 0.40));
  return img;
}

}  // namespace

void draw_city_map(Output& out) {
  out.image_jpg(QStringLiteral("travel_fon.jpg"), map_background());
  out.image_jpg(QStringLiteral("avpath_fon.jpg"), market_background());
  out.image_jpg(QStringLiteral("canCar_fon.jpg"), school_background());
  out.image_jpg(QStringLiteral("cbuy_fon.jpg"), purchase_background());
}
