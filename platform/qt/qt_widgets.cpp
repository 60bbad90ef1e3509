// Widgets that carry toolkit input to the game's controls.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <utility>

#include "platform/qt/peers.h"
#include "platform/qt/widgets.h"

namespace platform {

QColor to_qcolor(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

const QFont& to_qfont(const Font& font) {
  // One toolkit font per size and weight, shared by every control that uses
  // it: the toolkit matches a font object against the font database once and
  // keeps the match in it. Never destroyed, so that no font outlives the
  // toolkit's own font caches at exit.
  static auto* fonts = new std::map<std::pair<int, bool>, QFont>;
  auto [it, added] = fonts->try_emplace({font.height, font.bold});
  if (added) {
    // DejaVu Sans stands in for the Windows faces: its metrics are the closest.
    it->second.setFamily(QStringLiteral("DejaVu Sans"));
    it->second.setPixelSize(font.height);
    it->second.setBold(font.bold);
  }
  return it->second;
}

MouseEvent to_mouse_event(const QMouseEvent* e) {
  MouseEvent m;
  Qt::MouseButton b = e->button() == Qt::NoButton ? Qt::LeftButton : e->button();
  m.button = b == Qt::RightButton    ? MouseButton::Right
             : b == Qt::MiddleButton ? MouseButton::Middle
                                     : MouseButton::Left;
  QPoint p = e->position().toPoint();
  m.x = p.x();
  m.y = p.y();
  const QPoint g = e->globalPosition().toPoint();
  m.screen_x = g.x();
  m.screen_y = g.y();
  m.shift = e->modifiers() & Qt::ShiftModifier;
  m.ctrl = e->modifiers() & Qt::ControlModifier;
  m.alt = e->modifiers() & Qt::AltModifier;
  return m;
}

namespace {

// Letters of the Russian layout sit on the keys of these Latin letters.
constexpr char16_t kCyrillic[] = u"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ";
constexpr char kLatin[] = "QWERTYUIOPASDFGHJKLZXCVBNM";

uint16_t physical_key(const QKeyEvent* e) {
  int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<uint16_t>('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<uint16_t>('0' + (k - Qt::Key_0));
  for (int i = 0; kCyrillic[i]; ++i) {
    if (k == kCyrillic[i] || k == QChar(kCyrillic[i]).toLower().unicode()) return static_cast<uint16_t>(kLatin[i]);
  }
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Backspace:
      return kKeyBack;
    case Qt::Key_Tab:
      return kKeyTab;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    default:
      break;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<uint16_t>(112 + (k - Qt::Key_F1));
  return 0;
}

}  // namespace

KeyEvent to_key_event(const QKeyEvent* e) {
  KeyEvent k;
  k.key = physical_key(e);
  k.shift = e->modifiers() & Qt::ShiftModifier;
  k.ctrl = e->modifiers() & Qt::ControlModifier;
  k.alt = e->modifiers() & Qt::AltModifier;
  return k;
}

FormWidget::FormWidget(Form& form) : form_(form) {
  setMouseTracking(true);
  // A click on the window's own background leaves the keyboard where it was,
  // so a field keeps what is being typed; keys still reach the window when
  // none of its controls holds the focus.
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
}

void FormWidget::keyPressEvent(QKeyEvent* e) { form_.dispatch_key_down(to_key_event(e)); }

void FormWidget::closeEvent(QCloseEvent* e) {
  // The window manager's close goes through the game's own close, which may refuse.
  e->ignore();
  form_.dispatch_close_request();
}

namespace {
// How far the pointer must move with the button held before a press on a
// drag handle becomes a window move rather than a click.
constexpr int kDragDistance = 4;
}  // namespace

void DragStart::press(const QMouseEvent* e, bool handle) {
  armed_ = handle && e->button() == Qt::LeftButton;
  from_ = e->globalPosition();
}

bool DragStart::moved(const QMouseEvent* e) {
  if (!armed_ || !(e->buttons() & Qt::LeftButton)) return false;
  if ((e->globalPosition() - from_).manhattanLength() < kDragDistance) return false;
  armed_ = false;
  return true;
}

void FormWidget::mousePressEvent(QMouseEvent* e) {
  drag_.press(e, form_.drag_handle());
  form_.dispatch_mouse_down(to_mouse_event(e));
}
void FormWidget::mouseReleaseEvent(QMouseEvent* e) {
  drag_.release();
  form_.dispatch_mouse_up(to_mouse_event(e));
}
void FormWidget::mouseMoveEvent(QMouseEvent* e) {
  if (drag_.moved(e)) form_.start_move();
  form_.dispatch_mouse_move(to_mouse_event(e));
}

void MouseRouter::press(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) left_down_ = true;
  drag_.press(e, control_.drag_handle());
  control_.dispatch_mouse_down(to_mouse_event(e));
}

void MouseRouter::release(QWidget* self, QMouseEvent* e) {
  drag_.release();
  // A click is a left release inside the control that took the press, and it
  // comes before the mouse-up.
  if (e->button() == Qt::LeftButton && left_down_) {
    left_down_ = false;
    if (self->rect().contains(e->position().toPoint())) control_.dispatch_click();
  }
  control_.dispatch_mouse_up(to_mouse_event(e));
}

void MouseRouter::move(QMouseEvent* e) {
  if (drag_.moved(e)) {
    left_down_ = false;  // a press that moved the window is no click
    control_.owner().start_move();
  }
  control_.dispatch_mouse_move(to_mouse_event(e));
}

void MouseRouter::double_click(QMouseEvent* e) {
  // The second press of a double click is no new click: an action runs once.
  control_.dispatch_dbl_click();
  control_.dispatch_mouse_down(to_mouse_event(e));
}

ImageWidget::ImageWidget(Image& image, QWidget* parent) : Routed<QWidget>(image, parent), image_(image) {}

void ImageWidget::paintEvent(QPaintEvent*) {
  const Image::Picture* picture = image_.picture();
  if (!picture || picture->width() == 0) return;
  QPainter painter(this);
  if (image_.stretch())
    painter.drawImage(rect(), picture->pixels());
  else
    painter.drawImage(0, 0, picture->pixels());
}

}  // namespace platform
