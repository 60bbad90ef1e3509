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
  kit::skyline(
      p, dice,
      {0, static_cast<double>(size.width()), 16, h, 12, 34, 10, 30, kit::hsl(230, 0.30, 0.07), 0.12, 40, 55, 0, 3});
  return img;
}

}  // namespace

void draw_software_home(Output& out) {
  out.image_jpg(QStringLiteral("ssoft_fon.jpg"), home_floor(QSize(447, 302), 5103));
  out.image_jpg(QStringLiteral("games_fon.jpg"), home_floor(QSize(367, 281), 5104));
}
