// Floors of the software shop's departments: dark where the buttons stand, a
// shelf along the bottom with discs of the department's programs catching
// its own light.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

struct Floor {
  const char* file;
  QSize size;
  double hue;
  unsigned seed;
};

const Floor kFloors[] = {
    {"osshop_fon.jpg", {281, 269}, 275, 5107},
    {"textshop_fon.jpg", {250, 208}, 190, 5109},
    {"kshop_fon.jpg", {265, 345}, 150, 5110},
    {"gameshop_fon.jpg", {514, 300}, 320, 5105},
};

constexpr double kShelf = 8;

QImage software_floor(const Floor& f) {
  const double w = f.size.width(), h = f.size.height();
  QImage img = kit::canvas(f.size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(f.seed);
  kit::floor_light(p, f.size, f.hue, 28, 0.45, 0.13, 0.20);
  // Discs standing on the shelf, edge on, a few turned to the light.
  for (double x = 5 + dice.range(0, 5); x < w - 10;) {
    const double r = dice.range(2.5, 4.5);
    const bool lit = dice.unit() < 0.4;
    const QPointF centre(x + r, h - kShelf - r);
    QRadialGradient shine(centre - QPointF(r / 3, r / 3), r * 1.4);
    shine.setColorAt(0, kit::hsl(f.hue + dice.range(-20, 20), 0.6, lit ? 0.75 : 0.35));
    shine.setColorAt(1, kit::hsl(f.hue, 0.5, lit ? 0.30 : 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(Qt::black));
    p.drawEllipse(centre, r / 4, r / 4);
    x += 2 * r + dice.range(2, 7);
  }
  p.fillRect(QRectF(0, h - kShelf, w, kShelf), kit::hsl(f.hue, 0.25, 0.07));
  p.fillRect(QRectF(0, h - kShelf, w, 1), kit::hsl(f.hue, 0.55, 0.40));
  return img;
}

}  // namespace

void draw_software_shop(Output& out) {
  for (const Floor& f : kFloors) out.image_jpg(QString::fromLatin1(f.file), software_floor(f));
}
