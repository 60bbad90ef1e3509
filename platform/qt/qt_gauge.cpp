// The pie gauge on the toolkit: drawn by hand, since the toolkit has no pie.
#include <QPainter>
#include <algorithm>

#include "platform/controls.h"
#include "platform/qt/peers.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

// The widget holds no state of its own; each paint reads the percent and colours from the Gauge.
class GaugeWidget : public Routed<QWidget> {
 public:
  GaugeWidget(Gauge& gauge, QWidget* parent) : Routed<QWidget>(gauge, parent), gauge_(gauge) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc is the largest circle that fits, less two pixels, and centred. For example, a 50×40
    // widget gives side 38 at (6, 1).
    const double side = std::min(width(), height()) - 2;
    const QRectF disc((width() - side) / 2, (height() - side) / 2, side, side);
    const QColor back = to_qcolor(gauge_.back_color());
    const QColor fore = to_qcolor(gauge_.fore_color());
    // A one-pixel rim in a lighter shade of the background outlines the disc.
    p.setPen(QPen(back.lighter(170), 1));
    p.setBrush(back);
    p.drawEllipse(disc);
    // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
    const int span = -gauge_.percent() * 360 * 16 / 100;
    p.setPen(Qt::NoPen);
    p.setBrush(fore);
    // The pie starts at twelve o'clock (90·16), and its negative span runs clockwise. For example,
    // 25% gives -25·360·16/100 = -1440, a quarter turn. At 0% nothing is drawn, and the one-pixel
    // inset keeps the rim visible.
    if (span != 0) p.drawPie(disc.adjusted(1, 1, -1, -1), 90 * 16, span);
    const QString text = QString::number(gauge_.percent()) + QLatin1Char('%');
    QFont f = font();
    f.setBold(true);
    // The text scales with the disc, but never below 9 px. For example, side 38 gives 7, which is
    // raised to 9.
    f.setPixelSize(std::max(9, static_cast<int>(side / 5)));
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 170));
    // A translucent dark copy one pixel down and right shadows the white text drawn over it.
    p.drawText(disc.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, text);
  }

 private:
  Gauge& gauge_;
};

}  // namespace

Gauge::Gauge(Form& owner, std::string name, Bounds bounds, int min, int max)
    : Control(owner, std::move(name), bounds), min_(min), max_(std::max(min, max)), progress_(min) {
  attach(std::make_unique<ControlPeer>(new GaugeWidget(*this, owner.peer()->widget.get())));
  refresh();
}

void Gauge::set_progress(int progress) {
  progress_ = std::clamp(progress, min_, max_);
  refresh();
}

int Gauge::percent() const {
  if (max_ == min_) return 0;
  // The sums are done in 64 bits, so ranges near the int limits cannot overflow, and the result
  // truncates. For example, min 10, max 30, progress 15 gives 5·100/20 = 25.
  return static_cast<int>((static_cast<int64_t>(progress_) - min_) * 100 / (static_cast<int64_t>(max_) - min_));
}

void Gauge::set_back_color(Color color) {
  back_color_ = color;
  refresh();
}

void Gauge::set_fore_color(Color color) {
  fore_color_ = color;
  refresh();
}

void Gauge::refresh() {
  // Only a repaint is scheduled; paintEvent picks up the new values.
  if (QWidget* w = peer()->widget.data()) w->update();
}

}  // namespace platform
