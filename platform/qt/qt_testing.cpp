/*
 * Drives the toolkit widgets behind the game's controls as a test would, and reads back what those
 * widgets show. Most helpers build mouse, key, wheel, focus and close events and send them
 * straight to a control's widget (or a scroll area's viewport), bypassing focus and window
 * stacking. player_click, press_key_at_focus and type_at_focus go the way desktop input does
 * instead: queued events are processed first, and the window under the point or the focused widget
 * gets the input. The readers query the widgets for text, scroll value, selection, pixels, window
 * flags and shape, and post_to_loop queues a call for a later turn of the event loop.
 */
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>

#include "platform/controls.h"
#include "platform/qt/peers.h"
#include "platform/testing.h"

namespace platform::testing {
namespace {

Qt::MouseButton qt_button(MouseButton b) {
  // Any button other than Right or Middle is taken as the left one.
  return b == MouseButton::Right ? Qt::RightButton : b == MouseButton::Middle ? Qt::MiddleButton : Qt::LeftButton;
}

// Coordinates are local to w, and the global point is derived from them. sendEvent delivers at
// once to w itself, whatever lies under the point, and a null widget sends nothing. held is the
// button state after the event: a press includes its button, a release holds none.
void send_mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x, int y) {
  if (!w) return;
  QPointF local(x, y);
  QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The widget the pointer would hit: a scrolling widget's viewport.
QWidget* widget(Control& c) {
  QWidget* w = c.peer()->widget;
  // A list or memo takes its mouse input on the viewport, so events go there, and x and y are then
  // measured from the viewport rather than from the frame.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
  return w;
}
QWidget* widget(Form& f) { return f.peer()->widget.get(); }

int qt_key(uint16_t key) {
  switch (key) {
    case kKeyReturn:
      return Qt::Key_Return;
    case kKeySpace:
      return Qt::Key_Space;
    case kKeyEscape:
      return Qt::Key_Escape;
    case kKeyBack:
      return Qt::Key_Backspace;
    case kKeyTab:
      return Qt::Key_Tab;
    default:
      // Keys other than the five named pass through unchanged; letters and digits work because
      // Qt's codes for them equal their ASCII capitals.
      return key;
  }
}

// A press and a release, each carrying the text the key types.
void send_key(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(w, &release);
}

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
  // Same order as the toolkit's own: press, release, then a double-click event in place of the
  // second press, then its release.
  send_mouse(widget(control), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, 1, 1);
  mouse_up(control);
}

namespace {

QPoint line_centre(ListBox& list, int index) {
  auto* w = static_cast<QListWidget*>(list.peer()->widget.data());
  // The centre of the row's rectangle in viewport coordinates, which is where widget(list) sends
  // its events.
  return w->visualItemRect(w->item(index)).center();
}

}  // namespace

void click_line(ListBox& list, int index) {
  const QPoint at = line_centre(list, index);
  mouse_down(list, MouseButton::Left, at.x(), at.y());
  mouse_up(list, MouseButton::Left, at.x(), at.y());
}

void double_click_line(ListBox& list, int index) {
  const QPoint at = line_centre(list, index);
  click_line(list, index);
  send_mouse(widget(list), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at.x(), at.y());
  mouse_up(list, MouseButton::Left, at.x(), at.y());
}

void click_tab(PageControl& pages, int index) {
  // The first QTabBar under the page control's widget; a press and release on a tab let the bar's
  // own currentChanged reach dispatch_change.
  auto* bar = pages.peer()->widget->findChild<QTabBar*>();
  const QPoint at = bar->tabRect(index).center();
  send_mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at.x(), at.y());
  send_mouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at.x(), at.y());
}

void mouse_move(Form& form, int x, int y) {
  send_mouse(widget(form), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, x, y);
}
void mouse_down(Form& form, MouseButton button, int x, int y) {
  send_mouse(widget(form), QEvent::MouseButtonPress, qt_button(button), qt_button(button), x, y);
}

namespace {

// Press at (1,1), a single move by dx and dy with the button held, release there. A move of at
// least four pixels in all (kDragDistance) turns a press on a drag handle into a window move.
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
  Qt::KeyboardModifiers mods;
  if (alt) mods |= Qt::AltModifier;
  if (ctrl) mods |= Qt::ControlModifier;
  if (shift) mods |= Qt::ShiftModifier;
  // Only a press, without text or release, reaching FormWidget::keyPressEvent and so
  // dispatch_key_down.
  QKeyEvent e(QEvent::KeyPress, qt_key(key), mods);
  QCoreApplication::sendEvent(widget(form), &e);
}

void key_down_cyrillic(Form& form, char16_t letter, bool alt) {
  // The key code is the capital Cyrillic letter, which physical_key maps to the Latin key at the
  // same place; the text is the letter itself.
  QKeyEvent e(QEvent::KeyPress, QChar(letter).toUpper().unicode(), alt ? Qt::AltModifier : Qt::NoModifier,
              QString(QChar(letter)));
  QCoreApplication::sendEvent(widget(form), &e);
}

namespace {

void press_key_in(QWidget* w, uint16_t key, bool ctrl) {
  if (!w) return;
  // The text a key types: its character, or the control character that Ctrl makes of a letter.
  const char16_t typed = ctrl && key >= 'A' && key <= 'Z' ? key - 'A' + 1 : QChar(key).toLower().unicode();
  send_key(w, qt_key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier, QString(QChar(typed)));
}

void type_text_in(QWidget* w, const std::string& text) {
  if (!w) return;
  for (char32_t ch : QString::fromStdString(text).toUcs4()) {
    const QString typed = QString::fromUcs4(&ch, 1);
    // A key is named by its capital letter, a Cyrillic one too (the space is ' '); a capital needs Shift.
    const QString upper = typed.toUpper();
    // A character outside the BMP takes two UTF-16 units, so it is sent as Key_unknown, though its
    // text still goes with it.
    const int key = upper.size() == 1 ? int(upper.at(0).unicode()) : int(Qt::Key_unknown);
    // 'Q' needs Shift; 'q' and '1' do not, since their lower case is themselves.
    const bool shift = typed != typed.toLower();
    send_key(w, key, shift ? Qt::ShiftModifier : Qt::NoModifier, typed);
  }
}

// Where the desktop sends a key: after what the toolkit has queued (a
// window's activation, say), to the focus.
QWidget* key_target() {
  // Processing first makes a just-requested activation or focus change take effect before the
  // target is read. When there is neither focus nor active window the result is null, and the key
  // helpers send nothing.
  QCoreApplication::processEvents();
  QWidget* w = QApplication::focusWidget();
  return w ? w : QApplication::activeWindow();
}

// The toolkit's test click, which it takes as the desktop's own input: the
// widget under the point gets it, and a click on it moves the focus by its policy.
void click_at(QWidget* window, QPoint at) {
  // A window behind another comes to the front with the click, as the
  // window manager brings it.
  if (!window->isActiveWindow()) {
    window->activateWindow();
    // The activation is applied before the hit test, so the click meets an active window.
    QCoreApplication::processEvents();
  }
  // childAt finds the deepest child at the window-local point; with none, the window's own
  // background takes the click.
  QWidget* hit = window->childAt(at);
  if (!hit) hit = window;
  QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, at));
}

}  // namespace

// Straight to the control's own widget, not its viewport and not the focus.
void press_key(Control& control, uint16_t key, bool ctrl) { press_key_in(control.peer()->widget, key, ctrl); }

void type_text(Control& control, const std::string& text) { type_text_in(control.peer()->widget, text); }

void press_key_at_focus(uint16_t key) { press_key_in(key_target(), key, false); }

void type_at_focus(const std::string& text) { type_text_in(key_target(), text); }

void player_click(Control& control) {
  QWidget* w = control.peer()->widget;
  // The control's centre in its top-level window's coordinates, so click_at hit-tests it as a real
  // click would, and a widget lying on top takes the click.
  click_at(w->window(), w->mapTo(w->window(), w->rect().center()));
}

void player_click(Form& form, int x, int y) { click_at(widget(form), QPoint(x, y)); }

void retype(Control& edit, const std::string& text) {
  // Relies on the widget taking Ctrl+A as select-all, so Backspace empties it before the new text
  // is typed.
  press_key(edit, 'A', true);
  press_key(edit, kKeyBack);
  type_text(edit, text);
}

void post_to_loop(std::function<void()> call) {
  // The call is queued on the application object and runs only when the event loop next processes
  // events.
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void paste(Control& edit, const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  // The text is Ctrl+V's control code, as press_key_in would make it; only a press is sent.
  QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QCoreApplication::sendEvent(edit.peer()->widget, &e);
}

void request_close(Form& form) {
  // FormWidget::closeEvent ignores this event and routes it through dispatch_close_request, which
  // may refuse.
  QCloseEvent e;
  QCoreApplication::sendEvent(widget(form), &e);
}

bool shown_on_screen(const Form& form) { return form.peer()->widget->isVisible(); }

bool minimized(const Form& form) { return form.peer()->widget->windowState() & Qt::WindowMinimized; }

bool close_toolkit_boxes() {
  // A popup is taken before a modal box, and one box is closed per call; the result lets a caller
  // repeat until none is left.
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

std::string shown_text(const Control& control) {
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control.peer()->widget.data()))
    return memo->toPlainText().toStdString();
  const auto* label = qobject_cast<const QLabel*>(control.peer()->widget.data());
  if (!label) return {};
  const QString text = label->text();
  Qt::TextFormat format = label->textFormat();
  // AutoText is resolved with mightBeRichText, and rich or Markdown text goes through
  // QTextDocument to lose its markup, so "<b>Hi</b>" reads "Hi".
  if (format == Qt::AutoText) format = Qt::mightBeRichText(text) ? Qt::RichText : Qt::PlainText;
  if (format == Qt::PlainText) return text.toStdString();
  QTextDocument document;
  if (format == Qt::MarkdownText)
    document.setMarkdown(text);
  else
    document.setHtml(text);
  return document.toPlainText().toStdString();
}

namespace {

QScrollBar* vertical_bar(const Control& control) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(control.peer()->widget.data());
  return area ? area->verticalScrollBar() : nullptr;
}

}  // namespace

void turn_wheel(Control& control, int notches) {
  QWidget* w = widget(control);
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  // One notch is DefaultDeltasPerStep of angle delta, 120, at the viewport's centre; positive
  // notches turn the wheel away from the user.
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &e);
}

void click_scroll_arrow(Control& control, bool down) {
  QScrollBar* bar = vertical_bar(control);
  if (!bar) return;
  // Where the bar's style draws the arrow.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  const QStyle::SubControl arrow = down ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
  const QPoint at = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
  send_mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at.x(), at.y());
  send_mouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at.x(), at.y());
}

int scroll_position(const Control& control) {
  const QScrollBar* bar = vertical_bar(control);
  // -1 when the control is no scroll area.
  return bar ? bar->value() : -1;
}

int shown_text_width(const Control& control) {
  const auto* label = qobject_cast<const QLabel*>(control.peer()->widget.data());
  // The advance of the label's raw text in its font, so rich text counts its markup too.
  return label ? label->fontMetrics().horizontalAdvance(label->text()) : 0;
}

int shown_position(const ProgressBar& bar) {
  const auto* widget = qobject_cast<const QProgressBar*>(bar.peer()->widget.data());
  return widget ? widget->value() : -1;
}

void focus_in(Control& control) {
  // Only delivers the event; the application's focus widget stays as it was.
  QFocusEvent event(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(control.peer()->widget.data(), &event);
}

std::vector<int> shown_selection(const ListBox& list) {
  const auto* widget = qobject_cast<const QListWidget*>(list.peer()->widget.data());
  std::vector<int> rows;
  if (!widget) return rows;
  for (const QListWidgetItem* item : widget->selectedItems()) rows.push_back(widget->row(item));
  std::sort(rows.begin(), rows.end());
  return rows;
}

Color shown_color(const Control& control, int x, int y) {
  QWidget* w = control.peer()->widget.data();
  if (!w) return clBlack;
  const QColor c = w->grab().toImage().pixelColor(x, y);
  // Red in the low byte, then green and blue, the order to_qcolor unpacks.
  return static_cast<Color>(c.red() | c.green() << 8 | c.blue() << 16);
}

Ink shown_ink(const Control& control) {
  Ink ink;
  QWidget* w = control.peer()->widget.data();
  if (!w) return ink;
  // A transparent start, without the window background, so cover keeps only what the widget and
  // its children paint; entries run row by row, at y * width + x.
  QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  ink.width = image.width();
  ink.height = image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      ink.color.push_back(static_cast<Color>(c.red() | c.green() << 8 | c.blue() << 16));
      ink.cover.push_back(c.alpha());
    }
  return ink;
}

bool frameless(const Form& form) { return form.peer()->widget->windowFlags() & Qt::FramelessWindowHint; }

int app_icon_width() {
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  return sizes.isEmpty() ? 0 : sizes.front().width();
}

bool shape_covers(const Form& form, int x, int y) {
  const QRegion& shape = form.peer()->shape;
  // An empty shape means the window is unshaped, so each point counts as covered.
  return shape.isEmpty() || shape.contains(QPoint(x, y));
}

}  // namespace platform::testing
