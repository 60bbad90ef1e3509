// The floors of the player's computer window and of the developer's hidden
// note: black under the text, a violet evening and a far skyline along the
// bottom, and on the computer's floor a glowing screen on a desk at night.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdint>

#include "art.h"
#include "kit.h"
#include "output.h"

namespace {

QImage evening_floor(QSize size, std::uint32_t seed, double skyline_height) {
  const double h = size.height();
  QImage img = kit::canvas(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  kit::Dice dice(seed);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0.00, QColor(Qt::black));
  sky.setColorAt(1.0 - 2.2 * skyline_height / h, QColor(Qt::black));
  sky.setColorAt(1.00, kit::hsl(268, 0.35, 0.16));
  p.fillRect(QRectF(QPointF(0, 0), size), sky);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < size.width() / 40; ++i) {
    p.setBrush(QColor(220, 230, 255, static_cast<int>(dice.range(30, 110))));
    const double r = dice.range(0.5, 1.0);
    p.drawEllipse(QPointF(dice.range(0, size.width()), dice.range(h - 2.4 * skyline_height, h - skyline_height)), r, r);
  }
  kit::skyline(p, dice,
               {0, static_cast<double>(size.width()), 20, h, 14, 38, skyline_height * 0.35, skyline_height,
                kit::hsl(255, 0.32, 0.07), 0.13, 34, 48, -1, 3});
  return img;
}

// A monitor on a desk, its screen lit lavender with a few lines of code.
void desk_screen(QPainter& p, const QRectF& screen, double desk_y, double desk_left, double desk_right) {
  QRadialGradient halo(screen.center(), screen.width() * 0.9);
  halo.setColorAt(0, kit::hsl(265, 0.6, 0.35, 0.35));
  halo.setColorAt(1, kit::hsl(265, 0.6, 0.2, 0.0));
  p.fillRect(screen.adjusted(-screen.width() * 0.6, -screen.height() * 0.6, screen.width() * 0.6, 0), halo);
  p.fillRect(QRectF(desk_left, desk_y, desk_right - desk_left, 4), kit::hsl(25, 0.25, 0.16));
  p.fillRect(QRectF(desk_left + 8, desk_y + 4, 4, 30), kit::hsl(25, 0.25, 0.10));
  p.fillRect(QRectF(desk_right - 12, desk_y + 4, 4, 30), kit::hsl(25, 0.25, 0.10));
  const QPointF foot(screen.center().x(), screen.bottom());
  p.fillRect(QRectF(foot.x() - 3, foot.y(), 6, desk_y - foot.y()), kit::hsl(240, 0.1, 0.18));
  p.fillRect(QRectF(foot.x() - 14, desk_y - 2, 28, 2), kit::hsl(240, 0.1, 0.22));
  p.setBrush(kit::hsl(240, 0.1, 0.14));
  p.drawPath(kit::rounded(screen.adjusted(-3, -3, 3, 3), 3));
  QLinearGradient glass(screen.topLeft(), screen.bottomRight());
  glass.setColorAt(0, kit::hsl(262, 0.55, 0.30));
  glass.setColorAt(1, kit::hsl(250, 0.55, 0.14));
  p.fillRect(screen, glass);
  kit::Dice dice(7);
  for (double y = screen.top() + 5; y + 2 < screen.bottom() - 3; y += 5) {
    const double indent = dice.range(0, 3) * 5;
    const double len = dice.range(0.2, 0.7) * (screen.width() - 10 - indent);
    p.fillRect(QRectF(screen.left() + 5 + indent, y, len, 1.6), kit::hsl(dice.unit() < 0.3 ? 95 : 268, 0.6, 0.62, 0.7));
  }
  // A keyboard's edge, lit by the screen.
  p.fillRect(QRectF(foot.x() - 30, desk_y - 3, 60, 3), kit::hsl(262, 0.2, 0.28));
}

}  // namespace

void draw_computer_windows(Output& out) {
  QImage comp = evening_floor({542, 381}, 4103, 26);
  {
    QPainter p(&comp);
    p.setRenderHint(QPainter::Antialiasing);
    desk_screen(p, QRectF(370, 300, 64, 40), 352, 330, 476);
  }
  out.image_jpg(QStringLiteral("comp_fon.jpg"), comp);
  out.image_jpg(QStringLiteral("devkomp_fon.jpg"), evening_floor({389, 225}, 4106, 20));
}
