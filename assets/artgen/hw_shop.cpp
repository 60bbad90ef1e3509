// Floors of the computer shop's departments: black where the buttons stand
// (their corners are black), a shop counter along the bottom with boxes of
// the department's goods lit in its own hue.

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

// Intel blue, AMD and ATI red, NVidia green; the rest each a hue of its own.
const Floor kFloors[] = {
    {"mbshop_fon.jpg", {289, 189}, 205, 4101}, {"mbshop2_fon.jpg", {289, 189}, 8, 4102},
    {"prshop_fon.jpg", {337, 264}, 8, 4103},   {"prshop2_fon.jpg", {337, 264}, 205, 4104},
    {"rshop_fon.jpg", {289, 236}, 130, 4105},  {"vshop_fon.jpg", {289, 236}, 95, 4106},
    {"vshop2_fon.jpg", {289, 236}, 355, 4107}, {"hshop_fon.jpg", {289, 236}, 42, 4108},
    {"mdshop_fon.jpg", {306, 152}, 180, 4109}, {"mnshop_fon.jpg", {289, 193}, 265, 4110},
};

constexpr double kCounter = 9;  // the counter's height at the bottom edge

QImage shop_floor(const Floor& f) {
  const double w = f.size.width(), h = f.size.height();
  QImage img = kit::canvas(f.size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(f.seed);
  // The shop's light rises from the counter into the dark.
  kit::floor_light(p, f.size, f.hue, 30, 0.40, 0.14, 0.22);
  // Boxes of goods on the counter, a few of them lit.
  for (double x = 6 + dice.range(0, 6); x < w - 14;) {
    const double bw = dice.range(8, 16), bh = dice.range(4, 8);
    const bool lit = dice.unit() < 0.35;
    const QColor face = kit::hsl(f.hue + dice.range(-12, 12), lit ? 0.75 : 0.35, lit ? 0.45 : 0.16);
    kit::plate(p, QRectF(x, h - kCounter - bh, bw, bh), 1.5, {face, kit::mix(face, Qt::black, 0.5), Qt::black, 0.3});
    x += bw + dice.range(3, 9);
  }
  // The counter's top edge catches the light.
  p.fillRect(QRectF(0, h - kCounter, w, kCounter), kit::hsl(f.hue, 0.25, 0.07));
  p.fillRect(QRectF(0, h - kCounter, w, 1), kit::hsl(f.hue, 0.55, 0.40));
  return img;
}

}  // namespace

void draw_hardware_shop(Output& out) {
  for (const Floor& f : kFloors) out.image_jpg(QString::fromLatin1(f.file), shop_floor(f));
}
