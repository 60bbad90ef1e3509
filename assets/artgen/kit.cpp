/*
 * Shared drawing helpers: HSL colours with wrapped hue and clamped channels, colour blends, blank
 * canvases, rounded paths, and painters for bevelled plates, soft glows, shadowed lettering, floor
 * light and random skylines. The plate, glow and lettering painters each save the painter's state
 * and restore it at the end, so pens, brushes and clips set inside them do not leak to callers.
 * Dice is a seeded linear congruential generator: every unit() call advances its one state, so a
 * picture drawn from the same seed with the same sequence of calls comes out the same each time.
 */
#include "kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace kit {

// Height 15 gives half of full_radius, and any height of 30 or more gives full_radius.
double corner_radius(double height) {
  // Full radius from 30px up; smaller plates keep the same proportion.
  return full_radius * std::min(1.0, height / 30.0);
}

QFont font(double pixel_size, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // The size is rounded to whole pixels, so 14.6 becomes 15.
  f.setPixelSize(static_cast<int>(std::lround(pixel_size)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QColor hsl(double hue, double sat, double light, double alpha) {
  // The hue wraps into 0 to 360, so -10 becomes 350 and 370 becomes 10. Saturation, lightness and
  // alpha are clamped to 0 to 1.
  double h = std::fmod(hue, 360.0);
  if (h < 0) h += 360.0;
  return QColor::fromHslF(static_cast<float>(h / 360.0), static_cast<float>(std::clamp(sat, 0.0, 1.0)),
                          static_cast<float>(std::clamp(light, 0.0, 1.0)),
                          static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // Each RGB channel and alpha moves linearly by t: 0 gives a, 1 gives b, and 0.35 goes 35% of the
  // way toward b. t itself is not clamped.
  auto lerp = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
  return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                          lerp(a.alphaF(), b.alphaF()));
}

QColor with_alpha(QColor c, double alpha) {
  c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  return c;
}

QImage canvas(QSize size, const QColor& fill) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

QPainterPath rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

namespace {

// The band a shape loses when moved by (dx, dy): a rim on the opposite side.
QPainterPath rim(const QPainterPath& shape, double dx, double dy) { return shape.subtracted(shape.translated(dx, dy)); }

}  // namespace

void plate(QPainter& p, const QRectF& r, double radius, const Plate& look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);

  // The border colour fills the whole rect, and the body inset by 1px covers all but a 1px ring.
  // The body's radius is one less, never below zero.
  p.fillPath(rounded(r, radius), look.border);
  const QRectF body = r.adjusted(1, 1, -1, -1);
  const QPainterPath inner = rounded(body, std::max(0.0, radius - 1));
  QLinearGradient grad(body.topLeft(), body.bottomLeft());
  grad.setColorAt(0, look.top);
  grad.setColorAt(1, look.bottom);
  p.fillPath(inner, grad);
  // The clip keeps every later highlight and shadow inside the body.
  p.setClipPath(inner);

  // The light comes from the left as well as from above.
  QLinearGradient side(body.topLeft(), body.topRight());
  side.setColorAt(0, QColor(255, 255, 255, 28));
  side.setColorAt(0.5, QColor(255, 255, 255, 0));
  side.setColorAt(1, QColor(0, 0, 0, 18));
  p.fillRect(body, side);

  if (!look.sunken) {
    // For a raised plate, the sheen over the upper half scales with gloss (0.25 gives alpha 40 at
    // the top and 10 in the middle). rim(inner, 0, 1) is the top band lost when the shape moves
    // down, so it lights the top edge; (1, 0) lights the left edge and (0, -1) darkens the bottom.
    const QRectF upper(body.left(), body.top(), body.width(), body.height() * 0.5);
    QLinearGradient sheen(upper.topLeft(), upper.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, static_cast<int>(160 * look.gloss)));
    sheen.setColorAt(1, QColor(255, 255, 255, static_cast<int>(40 * look.gloss)));
    p.fillRect(upper, sheen);
    p.fillPath(rim(inner, 0, 1), QColor(255, 255, 255, 150));
    p.fillPath(rim(inner, 1, 0), QColor(255, 255, 255, 60));
    p.fillPath(rim(inner, 0, -1), QColor(0, 0, 0, 45));
  } else {
    // Pressed in: the rim above and to the left casts its shadow inside.
    for (int i = 1; i <= 3; ++i) p.fillPath(rim(inner, i * shadow_dx, i * shadow_dy), QColor(0, 0, 0, 34));
    // The three stacked rims before this line darken the body most near its edge on the side
    // opposite the shadow offset. This faint white rim on the other side is the far wall catching
    // light.
    p.fillPath(rim(inner, -shadow_dx, -shadow_dy), QColor(255, 255, 255, 55));
  }
  p.restore();
}

void glow(QPainter& p, const QRectF& r, double radius, const QColor& c, double spread) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // With spread 2 there are 4 steps, so the grown outlines are 2, 1.5, 1 and 0.5px, largest first.
  // Alpha falls as the square of fade: the outermost ring gets c.alpha × 0.0625 / 4 × 2.2, and the
  // innermost gets c.alpha × 0.55. The overlapping rings brighten toward the rect.
  const int steps = std::max(1, static_cast<int>(std::ceil(spread * 2)));
  for (int i = steps; i >= 1; --i) {
    const double grow = spread * i / steps;
    const double fade = 1.0 - static_cast<double>(i - 1) / steps;
    p.setBrush(with_alpha(c, c.alphaF() * fade * fade / steps * 2.2));
    p.drawPath(rounded(r.adjusted(-grow, -grow, grow, grow), radius + grow));
  }
  p.restore();
}

void lettering(QPainter& p, const QPointF& baseline, const QString& text, const QFont& f, const QBrush& fill,
               const QColor& outline, const QColor& shadow) {
  QPainterPath path;
  path.addText(baseline, f, text);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Three shadow copies at 3, 2 and 1 times the offset, each with the shadow alpha divided by its
  // step, so the farthest is the faintest. Then the text is outlined with a 1.2px pen and filled.
  for (int i = 3; i >= 1; --i)
    p.fillPath(path.translated(i * shadow_dx, i * shadow_dy), with_alpha(shadow, shadow.alphaF() / i));
  p.setPen(QPen(outline, 1.2));
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

double Dice::unit() {
  // The lowest 8 bits are dropped, since in this kind of generator they repeat with short periods;
  // the rest is scaled by 2^24 to give a fraction.
  state_ = state_ * 1664525u + 1013904223u;
  return (state_ >> 8) / 16777216.0;
}

void floor_light(QPainter& p, const QSizeF& size, double hue, double rise, double saturation, double lightness,
                 double lamp_alpha) {
  const double w = size.width(), h = size.height();
  const QRectF all(QPointF(0, 0), size);
  // The gradient is black from h − rise upward, because a gradient pads with its end colour, and
  // it reaches the hue only at the bottom edge. The radial lamp centred at the bottom middle, with
  // a radius of half the width, adds a glow under it.
  QLinearGradient up(0, h - rise, 0, h);
  up.setColorAt(0, QColor(Qt::black));
  up.setColorAt(1, hsl(hue, saturation, lightness));
  p.fillRect(all, up);
  QRadialGradient lamp(QPointF(w / 2, h), w / 2);
  lamp.setColorAt(0, hsl(hue, 0.8, 0.5, lamp_alpha));
  lamp.setColorAt(1, hsl(hue, 0.8, 0.5, 0));
  p.fillRect(all, lamp);
}

void skyline(QPainter& p, Dice& dice, const Skyline& s) {
  // Starting up to jitter left of s.left keeps the first building from lining up with the edge.
  // Every window slot on the 5×6 grid draws from the dice and is lit with chance s.lit, and the
  // last building may run past s.right.
  for (double x = s.left - dice.range(0, s.jitter); x < s.right;) {
    const double w = dice.range(s.min_width, s.max_width);
    const double top = s.bottom - dice.range(s.min_height, s.max_height);
    p.fillRect(QRectF(x, top, w, s.bottom - top), s.wall);
    for (double wy = top + 4; wy + 2.5 < s.bottom; wy += 6)
      for (double wx = x + 3; wx + 2 < x + w - 2; wx += 5)
        if (dice.unit() < s.lit)
          p.fillRect(QRectF(wx, wy, 2, 2.5), hsl(dice.range(s.min_hue, s.max_hue), 0.8, 0.6, 0.45));
    x += w + dice.range(s.min_gap, s.max_gap);
  }
}

}  // namespace kit
