// Image-button skins: light plates for black captions, one hue per family.

#include <QPainter>

#include "art.h"
#include "kit.h"
#include "output.h"
#include "palette.h"

namespace {

struct Family {
  const char* stem;
  int width;
  int height;
  double hue;
  double sat;
  bool on_box = false;  // sits on a message box footer, not on a black window
};

const Family families[] = {
    {"menu", 220, 37, 45, 0.85},       // main menu, shop choosers: gold
    {"main", 150, 30, 210, 0.75},      // main screen and home computer software: sky blue
    {"case", 120, 30, 130, 0.55},      // registration, instructions, credit forms: mint
    {"mes", 70, 30, 325, 0.60, true},  // message boxes: rose
    {"vk", 150, 40, 175, 0.60},        // character sheet (room for a two-line caption): teal
    {"farm", 275, 37, 24, 0.85},       // courses, city shops, hardware departments: apricot
    {"ctrl", 220, 30, 265, 0.55},      // computer and device management: lavender
    {"xt", 300, 35, 2, 0.70},          // leaving the bank: coral
    {"bnk", 300, 35, 85, 0.60},        // city map's street signs and the bank: pale lime
};

// Room around the plate for the pointer-over glow.
constexpr double margin = 2.0;

QImage skin(const Family& f, kit::State state) {
  const QColor backdrop = f.on_box ? palette::box_footer() : QColor(Qt::black);
  QImage img = kit::canvas({f.width, f.height}, backdrop);
  QPainter p(&img);
  const QRectF r(margin, margin, f.width - 2 * margin, f.height - 2 * margin);
  const double radius = kit::corner_radius(r.height());
  const double h = f.hue, s = f.sat;
  switch (state) {
    case kit::State::idle:
      kit::plate(p, r, radius, {kit::hsl(h, s, 0.88), kit::hsl(h, s, 0.66), kit::hsl(h, s * 0.7, 0.26), 0.35});
      break;
    case kit::State::over:
      kit::glow(p, r, radius, kit::hsl(h, 1.0, 0.62, 0.95), margin);
      kit::plate(p, r, radius, {kit::hsl(h, s + 0.1, 0.96), kit::hsl(h, s + 0.1, 0.77), kit::hsl(h, 0.95, 0.52), 0.55});
      break;
    case kit::State::pressed:
      kit::plate(p, r, radius,
                 {kit::hsl(h, s * 0.9, 0.50), kit::hsl(h, s * 0.9, 0.63), kit::hsl(h, s * 0.7, 0.17), 0.0, true});
      break;
  }
  return img;
}

}  // namespace

void draw_buttons(Output& out) {
  for (const Family& f : families)
    for (kit::State state : kit::all_states)
      out.button_jpg(QLatin1String(f.stem) + kit::suffix(state) + QStringLiteral(".jpg"), skin(f, state));
}
