// Square pictures: the main screen's quick icons, layout icons, skill-bar
// segments, progress cells and the mood faces. Dark tiles, lit glyphs.

#include <QLinearGradient>
#include <QPainter>

#include "art.h"
#include "kit.h"
#include "output.h"
#include "pictograms.h"

namespace {

using Glyph = QPainterPath (*)(const QRectF&);

// Each entry is turned into files named after its name, tinted by its hue, with its glyph function
// building the pictogram path inside the box it is given.
struct Icon {
  const char* name;
  double hue;
  Glyph glyph;
};

// Settings, load, exit: the hints of the three quick icons.
const Icon quick_icons[] = {
    {"qs", 210, pictogram::gear},
    {"ql", 130, pictogram::folder_up},
    {"qe", 2, pictogram::power},
};

// Icons held by window layouts, drawn idle.
const Icon layout_icons[] = {
    {"internet", 200, pictogram::globe},
    {"hard", 35, pictogram::drive},
};

// The corner radius follows the tile's height, so the 28px tiles here get 28/30 of the full
// radius. When hovered, the glow is painted first so the plate covers its centre and only the halo
// outside the tile shows. When pressed, the plate is drawn sunken, with no gloss and a top darker
// than its bottom.
void dark_tile(QPainter& p, const QRectF& r, double hue, kit::State state) {
  const double radius = kit::corner_radius(r.height());
  switch (state) {
    case kit::State::idle:
      kit::plate(p, r, radius, {kit::hsl(hue, 0.35, 0.30), kit::hsl(hue, 0.40, 0.15), kit::hsl(hue, 0.40, 0.07), 0.25});
      break;
    case kit::State::over:
      kit::glow(p, r, radius, kit::hsl(hue, 1.0, 0.60, 0.95), 2);
      kit::plate(p, r, radius, {kit::hsl(hue, 0.60, 0.44), kit::hsl(hue, 0.60, 0.25), kit::hsl(hue, 0.95, 0.62), 0.35});
      break;
    case kit::State::pressed:
      kit::plate(p, r, radius,
                 {kit::hsl(hue, 0.40, 0.09), kit::hsl(hue, 0.40, 0.17), kit::hsl(hue, 0.3, 0.04), 0.0, true});
      break;
  }
}

// The shadow copy goes down first at the shared shadow offset, then the shape is filled with a
// vertical gradient from the ink lightened 35% toward white at its top to the plain ink at its
// bottom; save and restore keep the pen and hint from reaching later drawing.
void glyph(QPainter& p, const QPainterPath& shape, const QColor& ink) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.fillPath(shape.translated(kit::shadow_dx, kit::shadow_dy), QColor(0, 0, 0, 150));
  const QRectF b = shape.boundingRect();
  QLinearGradient shade(b.topLeft(), b.bottomLeft());
  shade.setColorAt(0, kit::mix(ink, Qt::white, 0.35));
  shade.setColorAt(1, ink);
  p.fillPath(shape, shade);
  p.restore();
}

// The tile sits 2px inside the 32x32 canvas and the glyph box 5px further in, an 18x18 box at
// (7,7). When pressed, the box moves by the shadow offset, the same way the sunken plate's inner
// shadow falls, so the glyph looks pushed in.
QImage icon(const Icon& ic, kit::State state) {
  QImage img = kit::canvas({32, 32});
  QPainter p(&img);
  const QRectF r(2, 2, 28, 28);
  dark_tile(p, r, ic.hue, state);
  QRectF box = r.adjusted(5, 5, -5, -5);
  QColor ink = kit::hsl(ic.hue, 0.75, 0.80);
  if (state == kit::State::over) ink = kit::hsl(ic.hue, 1.0, 0.92);
  if (state == kit::State::pressed) {
    ink = kit::hsl(ic.hue, 0.55, 0.62);
    box.translate(kit::shadow_dx, kit::shadow_dy);
  }
  glyph(p, ic.glyph(box), ink);
  return img;
}

QImage emblem() {
  QImage img = kit::canvas({32, 32});
  QPainter p(&img);
  const QRectF r(2, 2, 28, 28);
  // The 28px plate gets corner_radius(28), the same proportion as the icon tiles.
  kit::plate(p, r, kit::corner_radius(28),
             {kit::hsl(228, 0.65, 0.42), kit::hsl(232, 0.70, 0.20), kit::hsl(232, 0.6, 0.08), 0.3});
  const QFont f = kit::font(14, true);
  // The gold gradient runs from y 10 to 22, about the height of 14px capitals standing on the 21.5
  // baseline.
  QLinearGradient gold(0, 10, 0, 22);
  gold.setColorAt(0, kit::hsl(48, 1.0, 0.80));
  gold.setColorAt(1, kit::hsl(34, 0.95, 0.55));
  kit::lettering(p, QPointF(6.5, 21.5), QStringLiteral("Т2"), f, gold, kit::hsl(30, 0.8, 0.15, 0.6),
                 QColor(0, 0, 0, 140));
  return img;
}

// One segment of a skill bar, 19x17: red when filled, pale lilac-grey when empty.
QImage segment(bool filled) {
  QImage img = kit::canvas({19, 17});
  QPainter p(&img);
  const QRectF r(1, 1, 17, 15);
  // A 15px-high plate gets half of the full corner radius.
  const double radius = kit::corner_radius(r.height());
  if (filled)
    kit::plate(p, r, radius, {kit::hsl(0, 0.85, 0.62), kit::hsl(358, 0.85, 0.40), kit::hsl(358, 0.7, 0.18), 0.4});
  else
    kit::plate(p, r, radius, {kit::hsl(268, 0.18, 0.86), kit::hsl(268, 0.14, 0.68), kit::hsl(268, 0.12, 0.36), 0.4});
  return img;
}

// One progress cell, 19x17: lit green or dark.
QImage cell(bool lit) {
  QImage img = kit::canvas({19, 17});
  QPainter p(&img);
  const QRectF r(1.5, 1.5, 16, 14);
  const double radius = kit::corner_radius(r.height());
  if (lit) {
    // The glow is drawn before the plate, so only the part outside the cell stays visible.
    kit::glow(p, r, radius, kit::hsl(145, 1.0, 0.55, 0.9), 1.5);
    kit::plate(p, r, radius, {kit::hsl(145, 0.90, 0.72), kit::hsl(150, 0.85, 0.40), kit::hsl(150, 0.8, 0.22), 0.45});
  } else {
    kit::plate(p, r, radius, {kit::hsl(210, 0.22, 0.24), kit::hsl(212, 0.25, 0.13), kit::hsl(212, 0.25, 0.06), 0.2});
  }
  return img;
}

QImage mood(int level) {
  static constexpr double tints[] = {6, 30, 50, 100};
  QImage img = kit::canvas({64, 64});
  QPainter p(&img);
  const QRectF r(1, 1, 62, 62);
  // The level must be 0 to 3: it indexes tints here and picks the face in pictogram::face.
  const double hue = tints[level];
  kit::plate(p, r, kit::full_radius,
             {kit::hsl(hue, 0.30, 0.22), kit::hsl(hue, 0.35, 0.09), kit::hsl(hue, 0.30, 0.05), 0.2});
  pictogram::face(p, r.adjusted(5, 5, -6, -6), level);
  return img;
}

}  // namespace

void draw_quick_icons(Output& out) {
  // Each quick icon gives one file per state in all_states, named by the icon's name plus that
  // state's suffix, written through button_bmp.
  for (const Icon& ic : quick_icons)
    for (kit::State state : kit::all_states)
      out.button_bmp(QLatin1String(ic.name) + kit::suffix(state) + QStringLiteral(".bmp"), icon(ic, state));
}

void draw_small_icons(Output& out) {
  for (const Icon& ic : layout_icons)
    out.image_bmp(QLatin1String(ic.name) + QStringLiteral(".bmp"), icon(ic, kit::State::idle));
  out.image_bmp(QStringLiteral("ico.bmp"), emblem());
  out.image_bmp(QStringLiteral("seg_y.bmp"), segment(true));
  out.image_bmp(QStringLiteral("seg_n.bmp"), segment(false));
  // Unlike the other small pictures, the two progress cells are written as JPG.
  out.image_jpg(QStringLiteral("got.jpg"), cell(true));
  out.image_jpg(QStringLiteral("ngot.jpg"), cell(false));
}

void draw_moods(Output& out) {
  // The names follow the order of tints in mood, so "bad" gets hue 6 and "high" hue 100.
  const char* names[] = {"bad", "middle", "good", "high"};
  for (int level = 0; level < 4; ++level)
    out.image_bmp(QLatin1String(names[level]) + QStringLiteral(".bmp"), mood(level));
}
