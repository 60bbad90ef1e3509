// The install window's floor: black under both lists, and between them a
// faint violet glow behind the buttons and the cells, over a far skyline.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

QImage install_floor() {
  const QSize size(497, 329);
  const double h = size.height();
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(5102);
  p.fillRect(QRectF(QPointF(0, 0), size), QColor(Qt::black));
  // The middle column, where the buttons stand.
  QRadialGradient glow(QPointF(247, 130), 120);
  glow.setColorAt(0.0, kit::hsl(262, 0.45, 0.20));
  glow.setColorAt(1.0, QColor(Qt::black));
  p.fillRect(QRectF(153, 16, 191, h - 16), glow);
  QLinearGradient ground(0, h - 80, 0, h);
  ground.setColorAt(0.0, QColor(0, 0, 0, 0));
  ground.setColorAt(1.0, kit::hsl(222, 0.40, 0.16));
  p.fillRect(QRectF(153, h - 80, 191, 80), ground);
  kit::skyline(p, dice, {153, 344, 16, h, 12, 30, 14, 46, kit::hsl(230, 0.30, 0.07), 0.14, 40, 55, 0, 3});
  return img;
}

}  // namespace

void draw_software_install(Output& out) { out.image_jpg(QStringLiteral("softset_fon.jpg"), install_floor()); }
