#pragma once

// The small drawing toolkit every picture of the game is made with: one light
// (from the top-left), one corner radius, one font, one way to shade a plate.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace kit {

// Light falls from the top-left: highlights sit on top and left edges,
// shadows fall down and to the right.
inline constexpr double shadow_dx = 1.0;
inline constexpr double shadow_dy = 1.0;

// The game's corner radius at full size; small plates get a smaller one.
inline constexpr double full_radius = 7.0;
double corner_radius(double height);

// DejaVu Sans stands in for Verdana everywhere.
QFont font(double pixel_size, bool bold = true);

// Hue in degrees; saturation, lightness and alpha in 0..1.
QColor hsl(double hue, double sat, double light, double alpha = 1.0);
QColor mix(const QColor& a, const QColor& b, double t);
QColor with_alpha(QColor c, double alpha);

QImage canvas(QSize size, const QColor& fill = Qt::black);
QPainterPath rounded(const QRectF& r, double radius);

// A softly shaded plate: 1px border, vertical body gradient, sheen on the
// upper half, a lit top edge. Sunken plates (pressed) carry an inner shadow
// on the top-left and catch the light on their lower lip instead.
struct Plate {
  QColor top;
  QColor bottom;
  QColor border;
  double gloss = 0.35;
  bool sunken = false;
};
void plate(QPainter& p, const QRectF& r, double radius, const Plate& look);

// A soft halo around a rounded shape, fading out over `spread` pixels.
void glow(QPainter& p, const QRectF& r, double radius, const QColor& c, double spread);

// A shop's floor light: black above, the hue rising over the bottom `rise`
// pixels, and a lamp's soft pool at the middle of the bottom edge.
void floor_light(QPainter& p, const QSizeF& size, double hue, double rise, double saturation, double lightness,
                 double lamp_alpha);

// Text as a filled outline with a shadow cast away from the light.
void lettering(QPainter& p, const QPointF& baseline, const QString& text, const QFont& f, const QBrush& fill,
               const QColor& outline, const QColor& shadow);

// The three looks of every button: files _1, _2 and _3.
enum class State { idle, over, pressed };
inline constexpr State all_states[] = {State::idle, State::over, State::pressed};
inline QString suffix(State s) { return QStringLiteral("_%1").arg(static_cast<int>(s) + 1); }

// Fixed-seed generator so every run draws the same bytes.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  double unit();
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint32_t state_;
};

// A distant row of flat-roofed blocks standing on `bottom`, a few of their
// small windows lit: calm enough for white text above it.
struct Skyline {
  double left, right;  // the first block starts up to `jitter` left of `left`
  double jitter;
  double bottom;
  double min_width, max_width;
  double min_height, max_height;
  QColor wall;
  double lit;  // the share of windows lit
  double min_hue, max_hue;
  double min_gap, max_gap;
};
void skyline(QPainter& p, Dice& dice, const Skyline& s);

}  // namespace kit
