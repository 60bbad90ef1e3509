// The main screen's background and the main menu's logo: an evening city
// seen from a young developer's window. Dark and calm under white text.

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdint>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

// One row of buildings: how tall, how wide, how dark, how many lit windows.
struct Skyline {
  // These are y values: each block's top is picked between top_min and top_max, so smaller numbers
  // give taller blocks.
  double top_min, top_max;
  double width_min, width_max;
  QColor wall;
  QSizeF window;
  // window is a lit pane's size and pitch the step from one pane slot to the next, so pitch minus
  // window is the dark gap between panes.
  QSizeF pitch;
  // lit_share is the chance that a slot is lit; lit_alpha is the lit pane's opacity.
  double lit_share;
  double lit_alpha;
};

void skyline(QPainter& p, kit::Dice& dice, const Skyline& row, double width, double bottom) {
  // The first block starts up to width_max left of zero, and blocks keep coming until x passes the
  // width, so the last one may run past the right edge. Each block takes its dice values in a
  // fixed order, so changing any draw shifts every block after it.
  for (double x = -dice.range(0, row.width_max); x < width;) {
    const double w = dice.range(row.width_min, row.width_max);
    const double top = dice.range(row.top_min, row.top_max);
    const QRectF block(x, top, w, bottom - top);
    p.fillRect(block, row.wall);
    const double roof = dice.unit();
    // About a quarter of blocks get a narrower top floor, about 15% an aerial, and the rest stay
    // flat.
    if (roof < 0.25) {
      const double step = dice.range(4, 14);  // a narrower top floor
      p.fillRect(QRectF(x + w * 0.2, top - step, w * 0.6, step), row.wall);
    } else if (roof < 0.4) {
      p.fillRect(QRectF(x + w * 0.5, top - 10, 1.2, 10), row.wall);  // an aerial
    }
    // Slots start 0.6 pitch below the top and half a pitch in, and only panes that fit inside the
    // block, with 2 pixels to spare on the right, are tried.
    for (double wy = top + row.pitch.height() * 0.6; wy + row.window.height() < bottom; wy += row.pitch.height())
      for (double wx = x + row.pitch.width() * 0.5; wx + row.window.width() < x + w - 2; wx += row.pitch.width()) {
        // An unlit slot takes only this one dice value.
        if (dice.unit() >= row.lit_share) continue;
        const double warm = dice.unit();
        // About 80% of lit panes are warm, with a hue between 34 and 48; the rest are cool at 0.8
        // of the alpha.
        const QColor glow = warm < 0.8 ? kit::hsl(dice.range(34, 48), 0.85, 0.62, row.lit_alpha)
                                       : kit::hsl(200, 0.6, 0.75, row.lit_alpha * 0.8);
        p.fillRect(QRectF(QPointF(wx, wy), row.window), glow);
      }
    // The step of -2 to 3 lets neighbours overlap by up to 2 pixels or part by up to 3.
    x += w + dice.range(-2, 3);
  }
}

void stars(QPainter& p, kit::Dice& dice, const QRectF& area, int count) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(dice.range(area.left(), area.right()), dice.range(area.top(), area.bottom()));
    p.setBrush(QColor(220, 230, 255, static_cast<int>(dice.range(30, 140))));
    const double r = dice.range(0.5, 1.1);
    p.drawEllipse(at, r, r);
  }
}

// The whole area is filled, but the gradient fades to transparent at `radius`, so only the disc
// around `c` is tinted.
void soft_light(QPainter& p, const QPointF& c, double radius, const QColor& colour, const QRectF& area) {
  QRadialGradient g(c, radius);
  g.setColorAt(0, colour);
  g.setColorAt(1, kit::with_alpha(colour, 0));
  p.fillRect(area, g);
}

// A young moon, lit from the left like everything else.
QImage crescent(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF c(size / 2.0, size / 2.0);
  const double r = size * 0.40;
  QRadialGradient face(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
  face.setColorAt(0, kit::hsl(48, 0.45, 0.92));
  face.setColorAt(1, kit::hsl(40, 0.25, 0.66));
  p.setBrush(face);
  p.drawEllipse(c, r, r);
  // DestinationOut erases the lit disc by the shade's alpha; the shade is shifted right and up, so
  // only a thin lit rim stays on the left, and its fading edge softens the inner curve of the
  // crescent.
  p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  QRadialGradient shade(c + QPointF(r * 0.55, -r * 0.2), r * 1.05);
  shade.setColorAt(0.0, QColor(0, 0, 0, 255));
  shade.setColorAt(0.85, QColor(0, 0, 0, 235));
  shade.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setBrush(shade);
  p.drawEllipse(c + QPointF(r * 0.55, -r * 0.2), r * 1.05, r * 1.05);
  return img;
}

}  // namespace

void draw_background(Output& out) {
  const QSize size(756, 566);
  const QRectF all(QPointF(0, 0), size);
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(2006);

  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0.00, kit::hsl(232, 0.50, 0.06));
  sky.setColorAt(0.35, kit::hsl(242, 0.40, 0.11));
  sky.setColorAt(0.60, kit::hsl(262, 0.32, 0.16));
  sky.setColorAt(0.74, kit::hsl(290, 0.28, 0.19));
  sky.setColorAt(1.00, kit::hsl(250, 0.30, 0.07));
  p.fillRect(all, sky);
  // 110 stars in a band from y 18 to 318.
  stars(p, dice, QRectF(0, 18, size.width(), 300), 110);

  const QPointF moon_at(488, 42);
  soft_light(p, moon_at, 150, kit::hsl(215, 0.50, 0.70, 0.16), all);
  // The 40-pixel moon image is offset by half its size so its centre lands on moon_at.
  p.drawImage(moon_at - QPointF(20, 20), crescent(40));
  soft_light(p, QPointF(378, 420), 420, kit::hsl(305, 0.40, 0.32, 0.22), all);

  const double ground = size.height();
  // Rows go back to front, each overpainting the one behind: nearer rows start lower, with wider
  // blocks, darker walls and larger windows.
  skyline(p, dice, {300, 370, 16, 44, kit::hsl(252, 0.30, 0.125), {1.6, 2.2}, {5, 6}, 0.10, 0.30}, size.width(),
          ground);
  skyline(p, dice, {370, 440, 24, 62, kit::hsl(248, 0.32, 0.09), {2.6, 3.4}, {8, 9}, 0.16, 0.50}, size.width(), ground);
  skyline(p, dice, {445, 505, 48, 110, kit::hsl(245, 0.35, 0.055), {3.6, 4.6}, {11, 12}, 0.11, 0.60}, size.width(),
          ground);

  // Darker towards the edges so the text around the screen stays readable.
  QRadialGradient vignette(QPointF(378, 250), 560);
  // Clear out to 45% of the 560 radius, about 252 pixels, then darkening to alpha 150 at the rim.
  vignette.setColorAt(0.45, QColor(0, 0, 0, 0));
  vignette.setColorAt(1.0, QColor(0, 0, 0, 150));
  p.fillRect(all, vignette);
  // A second fade darkens the bottom 66 pixels, from y 500 down.
  QLinearGradient floor(0, 500, 0, ground);
  floor.setColorAt(0, QColor(0, 0, 0, 0));
  floor.setColorAt(1, QColor(0, 0, 0, 170));
  p.fillRect(all, floor);
  p.end();
  out.image_jpg(QStringLiteral("tarv.jpg"), img);
}

namespace {

// The game's name over a night skyline, as wide as the window asks.
QImage logo_image(const QSize size) {
  const QRectF all(QPointF(0, 0), size);
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(1952);

  soft_light(p, QPointF(size.width() / 2.0, 56), 125, kit::hsl(226, 0.60, 0.30, 0.85), all);
  // A low row of blocks, tops between 92 and 106, along the bottom of the 120-pixel image.
  skyline(p, dice, {92, 106, 8, 20, kit::hsl(240, 0.35, 0.13), {1.6, 2.0}, {4, 5}, 0.22, 0.7}, size.width(),
          size.height());
  QLinearGradient fade(0, 100, 0, size.height());
  fade.setColorAt(0, QColor(0, 0, 0, 0));
  fade.setColorAt(1, QColor(0, 0, 0, 230));
  p.fillRect(all, fade);

  // A thin gold rule at y 82, inset 24 pixels each side, transparent at its ends and strongest in
  // the middle.
  QLinearGradient line(24, 0, size.width() - 24, 0);
  line.setColorAt(0, kit::hsl(42, 1.0, 0.6, 0));
  line.setColorAt(0.5, kit::hsl(42, 1.0, 0.6, 0.9));
  line.setColorAt(1, kit::hsl(42, 1.0, 0.6, 0));
  p.fillRect(QRectF(24, 82, size.width() - 48, 1.5), line);

  // The name and a large "2", fitted to the width.
  const QString name = QStringLiteral("Тарвен");
  const QString two = QStringLiteral("2");
  double px = 44;
  QFont word = kit::font(px), digit = kit::font(px * 1.45);
  const double gap = 6, room = size.width() - 20;
  auto total = [&] {
    return QFontMetricsF(word).horizontalAdvance(name) + gap + QFontMetricsF(digit).horizontalAdvance(two);
  };
  // The sizes shrink one pixel at a time until name, gap and digit fit within 10 pixels of each
  // side; the digit stays 1.45 times the word's size.
  while (total() > room) {
    px -= 1;
    word = kit::font(px);
    digit = kit::font(px * 1.45);
  }
  // The measured pair is centred in the full width.
  const double left = (size.width() - total()) / 2;
  const double baseline = 70;
  QLinearGradient silver(0, baseline - px * 0.75, 0, baseline);
  silver.setColorAt(0, QColor(255, 255, 255));
  silver.setColorAt(1, kit::hsl(210, 0.55, 0.72));
  kit::lettering(p, QPointF(left, baseline), name, word, silver, kit::hsl(226, 0.6, 0.12), QColor(0, 0, 0, 200));

  // The digit begins right after the name plus the gap, with a warm glow centred on it about half
  // a font size above the baseline.
  const double dx = left + QFontMetricsF(word).horizontalAdvance(name) + gap;
  const double dw = QFontMetricsF(digit).horizontalAdvance(two);
  soft_light(p, QPointF(dx + dw / 2, baseline - px * 0.5), px * 0.95, kit::hsl(38, 1.0, 0.5, 0.45), all);
  QLinearGradient gold(0, baseline - px * 1.05, 0, baseline + 2);
  gold.setColorAt(0, kit::hsl(50, 1.0, 0.78));
  gold.setColorAt(1, kit::hsl(28, 0.95, 0.46));
  // The larger digit's baseline sits 4 pixels lower than the name's.
  kit::lettering(p, QPointF(dx, baseline + 4), two, digit, gold, kit::hsl(25, 0.8, 0.14), QColor(0, 0, 0, 200));
  p.end();
  return img;
}

}  // namespace

void draw_logo(Output& out) {
  // The same drawing at two widths; with a fixed seed, both skylines start from the same dice
  // sequence.
  out.image_jpg(QStringLiteral("logo.jpg"), logo_image(QSize(233, 120)));
  out.image_jpg(QStringLiteral("infor_logo.jpg"), logo_image(QSize(309, 120)));
}

namespace {

// A small window's floor: black where its text and buttons stand, the evening
// glow and a distant skyline along the bottom edge only.
QImage window_backdrop(const QSize size, std::uint32_t seed) {
  const QRectF all(QPointF(0, 0), size);
  const double h = size.height();
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(seed);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0.00, QColor(Qt::black));
  // Black down to 72% of the height, then a violet glow to the bottom edge.
  sky.setColorAt(0.72, QColor(Qt::black));
  sky.setColorAt(0.86, kit::hsl(262, 0.32, 0.10));
  sky.setColorAt(1.00, kit::hsl(290, 0.28, 0.15));
  p.fillRect(all, sky);
  // Stars only in a band from 76% to 88% of the height, one per 30 pixels of width: 300 gives 10
  // and 360 gives 12.
  stars(p, dice, QRectF(0, h * 0.76, size.width(), h * 0.12), size.width() / 30);
  // Both rows stand on the bottom edge, with tops in its last 36 and 22 pixels.
  skyline(p, dice, {h - 36, h - 22, 10, 28, kit::hsl(252, 0.30, 0.11), {1.6, 2.0}, {4, 5}, 0.14, 0.45}, size.width(),
          h);
  skyline(p, dice, {h - 22, h - 10, 16, 40, kit::hsl(245, 0.35, 0.05), {2.4, 3.0}, {6, 7}, 0.12, 0.6}, size.width(), h);
  p.end();
  return img;
}

}  // namespace

void draw_backdrops(Output& out) {
  struct Backdrop {
    const char* name;
    QSize size;
    std::uint32_t seed;
  };
  const Backdrop backdrops[] = {
      {"fwork_fon.jpg", {300, 240}, 1500},  // job search
      {"nwork_fon.jpg", {360, 200}, 2000},  // current job
  };
  // Each backdrop has its own seed, so their stars and skylines differ.
  for (const Backdrop& b : backdrops) out.image_jpg(QLatin1String(b.name), window_backdrop(b.size, b.seed));
}
