/*
 * Builds small symbols as QPainterPath outlines inside a square box, and paints a mood face
 * directly. Every shape works in unit coordinates through Unit, which scales positions by the
 * box's width and height but lengths by width alone, so the box is expected to be square. Shapes
 * are built by adding, uniting and subtracting simple paths; line-like symbols pass through
 * stroked so they come back as fillable outlines. Only face touches a painter, and it saves and
 * restores the painter's state around its drawing.
 */
#include "pictograms.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit.h"

namespace pictogram {

namespace {

// Maps unit coordinates (0..1 across the box) to pixels.
struct Unit {
  QRectF box;
  QPointF at(double x, double y) const { return {box.left() + x * box.width(), box.top() + y * box.height()}; }
  // Radii, widths and stroke sizes all scale by width only, so rect places its corner with at but
  // sizes it with len.
  double len(double v) const { return v * box.width(); }
  QRectF rect(double x, double y, double w, double h) const { return {at(x, y), QSizeF(len(w), len(h))}; }
};

QPainterPath stroked(const QPainterPath& line, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // simplified merges the overlapping pieces of a multi-segment stroke into one outline, so later
  // fills and subtractions see no inner seams.
  return stroker.createStroke(line).simplified();
}

QPainterPath disc(const QPointF& c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

// y grows downward on screen, so angles turn clockwise from three o'clock: 90 degrees lands
// straight below the centre.
QPointF polar(const QPointF& c, double r, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

}  // namespace

QPainterPath gear(const QRectF& box) {
  const Unit u{box};
  const QPointF c = u.at(0.5, 0.5);
  const double tip = u.len(0.47), root = u.len(0.35);
  QPolygonF outline;
  // Eight teeth 45 degrees apart: the tooth at 0 rises from the root circle at -17 to the tip at
  // -10, runs to +10 and drops back at +17, leaving a gap from 17 to 28 before the next tooth.
  for (int k = 0; k < 8; ++k) {
    const double a = k * 45.0;
    outline << polar(c, root, a - 17) << polar(c, tip, a - 10) << polar(c, tip, a + 10) << polar(c, root, a + 17);
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  // The hub hole of radius 0.15 is cut out so the gear reads as a ring.
  return path.subtracted(disc(c, u.len(0.15)));
}

QPainterPath folder_up(const QRectF& box) {
  const Unit u{box};
  QPainterPath body;
  body.addRoundedRect(u.rect(0.06, 0.30, 0.88, 0.56), u.len(0.07), u.len(0.07));
  QPainterPath tab;
  tab.addRoundedRect(u.rect(0.06, 0.18, 0.38, 0.18), u.len(0.06), u.len(0.06));
  QPainterPath arrow;
  arrow.addPolygon(QPolygonF{u.at(0.30, 0.58), u.at(0.5, 0.38), u.at(0.70, 0.58)});
  arrow.closeSubpath();
  arrow.addRect(u.rect(0.42, 0.56, 0.16, 0.22));
  // The triangle and the shaft overlap, so they are simplified into one arrow before it is cut out
  // of the folder and shows as a hole.
  return body.united(tab).subtracted(arrow.simplified());
}

QPainterPath power(const QRectF& box) {
  const Unit u{box};
  const QPointF c = u.at(0.5, 0.55);
  const double r = u.len(0.31);
  QPainterPath arc;
  // Qt counts angles anticlockwise from three o'clock: leave a gap at the top.
  const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
  // The arc starts at 120 degrees and sweeps 300 anticlockwise to 420, that is 60, so the gap
  // spans 60 to 120 around straight up.
  arc.arcMoveTo(ring, 120);
  arc.arcTo(ring, 120, 300);
  // The stem drops from 0.12 through that gap and stops at 0.50, just above the ring's centre at
  // 0.55.
  arc.moveTo(u.at(0.5, 0.12));
  arc.lineTo(u.at(0.5, 0.50));
  return stroked(arc, u.len(0.12));
}

QPainterPath globe(const QRectF& box) {
  const Unit u{box};
  const QPointF c = u.at(0.5, 0.5);
  const double r = u.len(0.40);
  QPainterPath lines;
  lines.addEllipse(c, r, r);
  // A narrower ellipse at 0.45 of the radius stands for a meridian.
  lines.addEllipse(c, r * 0.45, r);
  lines.moveTo(c.x(), c.y() - r);
  lines.lineTo(c.x(), c.y() + r);
  lines.moveTo(c.x() - r, c.y());
  lines.lineTo(c.x() + r, c.y());
  for (double y : {-0.55, 0.55}) {
    // At y = ±0.55 the half-length is r times sqrt(1 - 0.3025), about 0.835r, so each latitude
    // line ends on the outer circle.
    const double half = r * std::sqrt(1 - y * y);
    lines.moveTo(c.x() - half, c.y() + y * r);
    lines.lineTo(c.x() + half, c.y() + y * r);
  }
  return stroked(lines, u.len(0.075));
}

QPainterPath drive(const QRectF& box) {
  const Unit u{box};
  QPainterPath body;
  body.addRoundedRect(u.rect(0.10, 0.14, 0.80, 0.72), u.len(0.08), u.len(0.08));
  const QPointF hub = u.at(0.5, 0.44);
  QPainterPath platter = disc(hub, u.len(0.24)).subtracted(disc(hub, u.len(0.07)));
  QPainterPath slot;
  slot.addRoundedRect(u.rect(0.22, 0.74, 0.34, 0.05), u.len(0.02), u.len(0.02));
  QPainterPath led = disc(u.at(0.74, 0.765), u.len(0.04));
  // The platter ring, the slot and the light are subtracted, so they show as holes in the body.
  return body.subtracted(platter).subtracted(slot).subtracted(led);
}

QPainterPath letter_i(const QRectF& box) {
  const Unit u{box};
  QPainterPath path = disc(u.at(0.5, 0.24), u.len(0.085));
  QPainterPath stem;
  stem.addRoundedRect(u.rect(0.42, 0.40, 0.16, 0.44), u.len(0.04), u.len(0.04));
  QPainterPath serif;
  serif.addRoundedRect(u.rect(0.34, 0.40, 0.16, 0.08), u.len(0.03), u.len(0.03));
  serif.addRoundedRect(u.rect(0.34, 0.77, 0.32, 0.08), u.len(0.03), u.len(0.03));
  // The dot, the stem, a short top serif on the left and a full-width foot are merged into one
  // outline.
  return path.united(stem).united(serif.simplified());
}

void face(QPainter& p, const QRectF& box, int mood) {
  static constexpr double hues[] = {6, 30, 50, 100};
  // The clamp guards only the hue lookup; the branches below use the raw mood, so anything above 3
  // is drawn happy and anything below 1 takes the sad branch.
  const double hue = hues[std::clamp(mood, 0, 3)];
  const Unit u{box};
  const QPointF c = u.at(0.5, 0.5);
  const double r = u.len(0.44);

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int i = 3; i >= 1; --i)
    p.fillPath(disc(c + QPointF(i * kit::shadow_dx, i * kit::shadow_dy), r), QColor(0, 0, 0, 50));
  // The gradient's centre sits up and left of the face, so the light side faces the kit's light.
  QRadialGradient skin(u.at(0.36, 0.30), r * 1.5);
  skin.setColorAt(0, kit::hsl(hue, 0.95, 0.80));
  skin.setColorAt(0.6, kit::hsl(hue, 0.85, 0.58));
  skin.setColorAt(1, kit::hsl(hue, 0.80, 0.40));
  p.setBrush(skin);
  p.setPen(QPen(kit::hsl(hue, 0.7, 0.22), u.len(0.03)));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 80));
  p.drawEllipse(QRectF(u.at(0.24, 0.14), QSizeF(u.len(0.30), u.len(0.16))));

  const QColor ink = kit::hsl(hue, 0.6, 0.13);
  // This pen draws the happy eyes and, at the end, the mouth of the other moods.
  QPen line(ink, u.len(0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPainterPath mouth;
  if (mood >= 3) {
    // Happy eyes shut in a smile, a wide open grin.
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    for (double x : {0.36, 0.64}) {
      QPainterPath eye;
      eye.moveTo(u.at(x - 0.08, 0.42));
      eye.quadTo(u.at(x, 0.28), u.at(x + 0.08, 0.42));
      p.drawPath(eye);
    }
    mouth.moveTo(u.at(0.26, 0.56));
    mouth.quadTo(u.at(0.5, 0.62), u.at(0.74, 0.56));
    // The second curve comes back through a much lower control point, closing the mouth into a
    // shape that is filled with ink.
    mouth.quadTo(u.at(0.5, 0.98), u.at(0.26, 0.56));
    p.setPen(QPen(ink, u.len(0.04), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::hsl(355, 0.75, 0.55));
    // The tongue is clipped to the mouth so only its top shows inside the grin.
    p.setClipPath(mouth);
    p.drawEllipse(QRectF(u.at(0.38, 0.70), QSizeF(u.len(0.24), u.len(0.16))));
    p.setClipping(false);
    // The happy branch restores and returns here, so the shared eye and mouth drawing below is
    // skipped.
    p.restore();
    return;
  }
  p.setBrush(ink);
  for (double x : {0.36, 0.64}) p.drawEllipse(QRectF(u.at(x - 0.05, 0.32), QSizeF(u.len(0.10), u.len(0.14))));
  // Mood 2 is a smile bowing downward, mood 1 a nearly flat line, and the rest a frown whose
  // control point sits above its ends.
  if (mood == 2) {
    mouth.moveTo(u.at(0.30, 0.60));
    mouth.quadTo(u.at(0.5, 0.80), u.at(0.70, 0.60));
  } else if (mood == 1) {
    mouth.moveTo(u.at(0.34, 0.68));
    mouth.lineTo(u.at(0.66, 0.66));
  } else {
    mouth.moveTo(u.at(0.30, 0.74));
    mouth.quadTo(u.at(0.5, 0.56), u.at(0.70, 0.74));
    QPainterPath brows;
    brows.moveTo(u.at(0.26, 0.26));
    // The inner ends of the brows sit higher than the outer ones.
    brows.lineTo(u.at(0.42, 0.21));
    brows.moveTo(u.at(0.74, 0.26));
    brows.lineTo(u.at(0.58, 0.21));
    p.setPen(QPen(ink, u.len(0.045), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brows);
    QPainterPath tear;
    tear.moveTo(u.at(0.70, 0.46));
    tear.quadTo(u.at(0.77, 0.58), u.at(0.70, 0.61));
    tear.quadTo(u.at(0.63, 0.58), u.at(0.70, 0.46));
    p.setPen(Qt::NoPen);
    p.setBrush(kit::hsl(205, 0.85, 0.70));
    p.drawPath(tear);
  }
  // The mouth is only stroked, never filled, for every mood below 3.
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);
  p.restore();
}

}  // namespace pictogram
