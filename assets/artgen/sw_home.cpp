// The floors of the installed-programs summary and the games window: black
// under the text, and low on the floor a soft violet glow with a far skyline.

#include <QLinearGradient>
#include <QPainter>
#include <cstdint>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

QImage home_floor(QSize size, std::uint32_t seed) {
  const double h = size.height();
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(seed);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0.00, QColor(Qt::black));
  sky.setColorAt(0.70, QColor(Qt::black));
  sky.setColorAt(1.00, kit::hsl(222, 0.40, 0.16));
  p.fillRect(QRectF(QPointF(0, 0), size), sky);
  for (double x = -dice.range(0, 16); x < size.width();) {
    const double w = dice.range(12, 34);
    const double top = h - dice.range(10, 30);
    p.fillRect(QRectF(x, top, w, h - top), kit::hsl(230, 0.30, 0.07));
    for (double wy = top + 4; wy + 2.5 < h; wy += 6)
      for (double wx = x + 3; wx + 2 < x + w - 2; wx += 5)
        if (dice.unit() < 0.12) p.fillRect(QRectF(wx, wy, 2, 2.5), kit::hsl(dice.range(40, 55), 0.8, 0.6, 0.45));
    x += w + dice.range(0, 3);
  }
  return img;
}

}  // namespace

void draw_software_home(Output& out) {
  out.image_jpg(QStringLiteral("ssoft_fon.jpg"), home_floor(QSize(447, 302), 5103));
  out.image_jpg(QStringLiteral("games_fon.jpg"), home_floor(QSize(367, 281), 5104));
}
