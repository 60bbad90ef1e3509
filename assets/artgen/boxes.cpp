// Backgrounds of the shaped message boxes. The window system cuts away the
// pure red pixels, so the margins are exactly (255,0,0) and nothing inside is.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "art.h"
#include "kit.h"
#include "output.h"
#include "palette.h"
#include "pictograms.h"

namespace {

struct Box {
  const char* name;
  int width;
  int height;
  double accent;  // hue of the header band and the rim
  bool icon_from_here = false;
};

const Box boxes[] = {
    {"mes_fon", 429, 159, 355, true},  // game message: red
    {"mess_fon", 430, 159, 215},       // information: blue
    {"ques_fon", 430, 160, 36},        // exit question: amber
};

// Windows are plates too, at twice a button's radius.
constexpr double panel_radius = 2 * kit::full_radius;
const QRgb key = qRgb(255, 0, 0);

QImage panel(const Box& b) {
  QImage img(b.width, b.height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(1, 1, b.width - 2, b.height - 2);
  const QRectF inner_rect = outer.adjusted(1, 1, -1, -1);
  const QPainterPath inner = kit::rounded(inner_rect, panel_radius - 1);

  // Rim lit from the top-left.
  QLinearGradient rim(outer.topLeft(), outer.bottomRight());
  rim.setColorAt(0, kit::hsl(b.accent, 0.45, 0.58));
  rim.setColorAt(1, kit::hsl(b.accent, 0.40, 0.16));
  p.fillPath(kit::rounded(outer, panel_radius), rim);

  const double h = b.height;
  QLinearGradient body(0, 0, 0, h);
  body.setColorAt(palette::box_header_height / h, palette::box_body());
  body.setColorAt(palette::box_footer_top / h, palette::box_footer());
  body.setColorAt(1, palette::box_footer());
  p.fillPath(inner, body);

  p.setClipPath(inner);
  // A wide pool of light from the top-left corner, gone before the footer.
  const double reach = palette::box_footer_top - palette::box_header_height;
  const double stretch = 4.0;
  p.save();
  p.translate(0, palette::box_header_height);
  p.scale(stretch, 1.0);
  QRadialGradient light(QPointF(0, 0), reach);
  light.setColorAt(0, QColor(255, 255, 255, 18));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, 0, b.width / stretch, reach), light);
  p.restore();

  const QRectF header(0, 0, b.width, palette::box_header_height);
  QLinearGradient band(header.topLeft(), header.bottomLeft());
  band.setColorAt(0, kit::hsl(b.accent, 0.60, 0.36));
  band.setColorAt(1, kit::hsl(b.accent, 0.65, 0.21));
  p.fillRect(header, band);
  QLinearGradient sheen(header.topLeft(), QPointF(0, header.height() / 2));
  sheen.setColorAt(0, QColor(255, 255, 255, 50));
  sheen.setColorAt(1, QColor(255, 255, 255, 8));
  p.fillRect(QRectF(0, 0, b.width, header.height() / 2), sheen);
  p.fillRect(QRectF(0, header.bottom() - 1, b.width, 1), kit::hsl(b.accent, 0.6, 0.55, 0.55));
  p.fillRect(QRectF(0, header.bottom(), b.width, 1), QColor(0, 0, 0, 110));

  p.fillPath(inner.subtracted(inner.translated(0, 1)), QColor(255, 255, 255, 90));
  p.fillPath(inner.subtracted(inner.translated(1, 0)), QColor(255, 255, 255, 35));
  return img;
}

// Mostly outside becomes the key colour, mostly inside becomes opaque panel.
QImage keyed(const QImage& argb) {
  const QImage straight = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(straight.size(), QImage::Format_RGB32);
  for (int y = 0; y < straight.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < straight.width(); ++x) {
      const QRgb px = src[x];
      QRgb flat = qRgb(qRed(px), qGreen(px), qBlue(px));
      if (flat == key) flat = qRgb(254, 0, 0);
      dst[x] = qAlpha(px) < 128 ? key : flat;
    }
  }
  return out;
}

// The boxes' 32x32 icon at 8,48: cut from the panel so it meets it seamlessly.
QImage message_icon(const QImage& panel_img) {
  QImage img = panel_img.copy(8, 48, 32, 32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF c(15.5, 15.5);
  const double r = 13.5;
  p.setBrush(QColor(0, 0, 0, 45));
  for (int i = 3; i >= 1; --i) p.drawEllipse(c + QPointF(i * kit::shadow_dx, i * kit::shadow_dy), r, r);
  QRadialGradient disc(QPointF(11, 9), 22);
  disc.setColorAt(0, kit::hsl(205, 0.85, 0.70));
  disc.setColorAt(1, kit::hsl(215, 0.85, 0.34));
  p.setBrush(disc);
  p.setPen(QPen(kit::hsl(218, 0.7, 0.14), 1.2));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawEllipse(QRectF(7, 4.5, 15, 8));
  const QPainterPath i = pictogram::letter_i(QRectF(5.5, 5.5, 20, 20));
  p.fillPath(i.translated(kit::shadow_dx, kit::shadow_dy), QColor(0, 0, 0, 120));
  p.fillPath(i, QColor(255, 255, 255));
  return img;
}

}  // namespace

void draw_boxes(Output& out) {
  for (const Box& b : boxes) {
    const QImage img = keyed(panel(b));
    out.image_bmp(QLatin1String(b.name) + QStringLiteral(".bmp"), img);
    if (b.icon_from_here) out.image_bmp(QStringLiteral("mes_icon.bmp"), message_icon(img));
  }
}
