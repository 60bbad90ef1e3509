#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/qt/peers.h"
#include "platform/testing.h"

namespace platform::testing {
namespace {

Qt::MouseButton qt_button(MouseButton b) {
  return b == MouseButton::Right ? Qt::RightButton : b == MouseButton::Middle ? Qt::MiddleButton : Qt::LeftButton;
}

void send_mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x, int y) {
  if (!w) return;
  QPointF local(x, y);
  QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The widget the pointer would hit: a scrolling widget's viewport.
QWidget* widget(Control& c) {
  QWidget* w = c.peer()->widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
  return w;
}
QWidget* widget(Form& f) { return f.peer()->widget.get(); }

}  // namespace

void mouse_move(Control& control, int x, int y) {
  send_mouse(widget(control), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, x, y);
}
void mouse_down(Control& control, MouseButton button, int x, int y) {
  send_mouse(widget(control), QEvent::MouseButtonPress, qt_button(button), qt_button(button), x, y);
}
void mouse_up(Control& control, MouseButton button, int x, int y) {
  send_mouse(widget(control), QEvent::MouseButtonRelease, qt_button(button), Qt::NoButton, x, y);
}
void click(Control& control) {
  mouse_down(control);
  mouse_up(control);
}
void double_click(Control& control) {
  click(control);
  send_mouse(widget(control), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, 1, 1);
  mouse_up(control);
}

void mouse_move(Form& form, int x, int y) {
  send_mouse(widget(form), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, x, y);
}
void mouse_down(Form& form, MouseButton button, int x, int y) {
  send_mouse(widget(form), QEvent::MouseButtonPress, qt_button(button), qt_button(button), x, y);
}

namespace {

template <class Target>
void drag_from_corner(Target& target, int dx, int dy, MouseButton button) {
  QWidget* w = widget(target);
  const Qt::MouseButton b = qt_button(button);
  send_mouse(w, QEvent::MouseButtonPress, b, b, 1, 1);
  send_mouse(w, QEvent::MouseMove, Qt::NoButton, b, 1 + dx, 1 + dy);
  send_mouse(w, QEvent::MouseButtonRelease, b, Qt::NoButton, 1 + dx, 1 + dy);
}

}  // namespace

void drag(Control& control, int dx, int dy, MouseButton button) { drag_from_corner(control, dx, dy, button); }
void drag(Form& form, int dx, int dy, MouseButton button) { drag_from_corner(form, dx, dy, button); }

void key_down(Form& form, uint16_t key, bool alt, bool ctrl, bool shift) {
  int qt_key = key;
  if (key == kKeyReturn)
    qt_key = Qt::Key_Return;
  else if (key == kKeySpace)
    qt_key = Qt::Key_Space;
  else if (key == kKeyEscape)
    qt_key = Qt::Key_Escape;
  else if (key == kKeyBack)
    qt_key = Qt::Key_Backspace;
  else if (key == kKeyTab)
    qt_key = Qt::Key_Tab;
  Qt::KeyboardModifiers mods;
  if (alt) mods |= Qt::AltModifier;
  if (ctrl) mods |= Qt::ControlModifier;
  if (shift) mods |= Qt::ShiftModifier;
  QKeyEvent e(QEvent::KeyPress, qt_key, mods);
  QCoreApplication::sendEvent(widget(form), &e);
}

void key_down_cyrillic(Form& form, char16_t letter, bool alt) {
  QKeyEvent e(QEvent::KeyPress, QChar(letter).toUpper().unicode(), alt ? Qt::AltModifier : Qt::NoModifier,
              QString(QChar(letter)));
  QCoreApplication::sendEvent(widget(form), &e);
}

void post_to_loop(std::function<void()> call) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void paste(Control& edit, const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QCoreApplication::sendEvent(edit.peer()->widget, &e);
}

void request_close(Form& form) {
  QCloseEvent e;
  QCoreApplication::sendEvent(widget(form), &e);
}

bool shown_on_screen(const Form& form) { return form.peer()->widget->isVisible(); }

bool minimized(const Form& form) { return form.peer()->widget->windowState() & Qt::WindowMinimized; }

bool close_toolkit_boxes() {
  QWidget* box = QApplication::activePopupWidget();
  if (!box) box = QApplication::activeModalWidget();
  if (!box) return false;
  box->close();
  return true;
}

std::vector<std::string> question_box_buttons() {
  std::vector<std::string> texts;
  auto box = make_question_box("", "");
  for (QAbstractButton* b : box->buttons()) texts.push_back(b->text().toStdString());
  return texts;
}

bool frameless(const Form& form) { return form.peer()->widget->windowFlags() & Qt::FramelessWindowHint; }

bool shape_covers(const Form& form, int x, int y) {
  const QRegion& shape = form.peer()->shape;
  return shape.isEmpty() || shape.contains(QPoint(x, y));
}

}  // namespace platform::testing
