// Device management's floor: black where the lists and labels stand, a rim
// round the inventory list, and a corner of a motherboard glowing dim below
// the installed parts.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

// The inventory list's place in the window, and the free corner under the
// installed-part rows.
const QRectF kList(17, 57, 297, 241);
const QRectF kBoard(330, 222, 372, 82);

void list_rim(QPainter& p) {
  const QRectF rim = kList.adjusted(-2, -2, 2, 2);
  p.setPen(QPen(kit::hsl(232, 0.70, 0.38), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(kit::rounded(rim, 3));
  p.setPen(QPen(kit::hsl(232, 0.60, 0.20), 1.0));
  p.drawPath(kit::rounded(rim.adjusted(-1, -1, 1, 1), 4));
}

void board(QPainter& p, kit::Dice& dice) {
  // The board fades in from the left, so it sits in the corner without an edge.
  QImage layer(kBoard.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter b(&layer);
    b.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), kBoard.size());
    b.fillPath(kit::rounded(all, kit::full_radius), kit::hsl(155, 0.45, 0.09));
    // Traces: thin gold lines turning at right angles.
    b.setPen(QPen(kit::hsl(45, 0.55, 0.28), 1.0));
    for (int i = 0; i < 14; ++i) {
      const double y = dice.range(8, all.height() - 8);
      const double x0 = dice.range(4, all.width() * 0.5);
      const double x1 = x0 + dice.range(30, 140);
      const double y1 = y + dice.range(-20, 20);
      b.drawLine(QPointF(x0, y), QPointF(x1, y));
      b.drawLine(QPointF(x1, y), QPointF(x1 + 8, y1));
      b.drawLine(QPointF(x1 + 8, y1), QPointF(x1 + 60, y1));
      b.setBrush(kit::hsl(45, 0.55, 0.32));
      b.drawEllipse(QPointF(x0, y), 1.6, 1.6);
    }
    // The processor socket, lit softly from the top-left.
    const QRectF socket(all.width() - 150, 14, 46, 46);
    kit::plate(b, socket, 3, {kit::hsl(220, 0.10, 0.30), kit::hsl(220, 0.10, 0.16), kit::hsl(220, 0.10, 0.08), 0.25});
    kit::plate(b, socket.adjusted(10, 10, -10, -10), 2,
               {kit::hsl(40, 0.35, 0.40), kit::hsl(40, 0.35, 0.22), kit::hsl(40, 0.30, 0.12), 0.30});
    // Four memory slots beside it.
    for (int i = 0; i < 4; ++i) {
      const QRectF slot(all.width() - 88 + i * 16, 8, 8, all.height() - 16);
      kit::plate(b, slot, 2, {kit::hsl(230, 0.40, 0.26), kit::hsl(230, 0.40, 0.14), kit::hsl(230, 0.30, 0.06), 0.2});
    }
    // A power light.
    QRadialGradient led(QPointF(all.width() - 168, all.height() - 12), 9);
    led.setColorAt(0, kit::hsl(135, 0.9, 0.55, 0.8));
    led.setColorAt(1, kit::hsl(135, 0.9, 0.55, 0));
    b.fillRect(all, led);
    b.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, all.width(), 0);
    fade.setColorAt(0.0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.45, QColor(0, 0, 0, 200));
    fade.setColorAt(1.0, QColor(0, 0, 0, 255));
    b.fillRect(all, fade);
  }
  p.drawImage(kBoard.topLeft(), layer);
}

}  // namespace

void draw_device_management(Output& out) {
  QImage img = kit::canvas(QSize(715, 313));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(4102);
  list_rim(p);
  board(p, dice);
  p.end();
  out.image_jpg(QStringLiteral("devset_fon.jpg"), img);
}
