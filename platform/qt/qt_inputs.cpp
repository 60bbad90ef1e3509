// Edits, memos, progress bars and panels on the toolkit.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/peers.h"
#include "platform/qt/widgets.h"
#include "platform/strings.h"

namespace platform {
namespace {

// The line edit offers each typed or pasted character to the Edit's key handler, which may refuse
// it.
class EditWidget : public Routed<QLineEdit, true> {
 public:
  EditWidget(Edit& edit, QWidget* parent) : Routed<QLineEdit, true>(edit, parent), edit_(edit) {
    // Text arrives only by typing or pasting, and both pass the key filter.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Paste keys bypass the line edit's own paste so that the text goes through the same filter.
    if (e->matches(QKeySequence::Paste)) {
      paste_filtered(QClipboard::Clipboard);
      return;
    }
    char32_t ch = 0;
    // Only Enter, Backspace and printable text are offered to the handler, and only the first code
    // point of the text. Other keys, such as arrows or Delete, reach the line edit unchecked.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
      ch = kKeyReturn;
    else if (e->key() == Qt::Key_Backspace)
      ch = kKeyBack;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint())
      ch = e->text().toUcs4().value(0);
    // A character the handler refuses is swallowed here, so the line edit never sees the key.
    if (ch != 0 && !edit_.dispatch_key_press(ch)) return;
    if (ch == kKeyReturn) return;  // one line: Enter types nothing
    QLineEdit::keyPressEvent(e);
  }
  // On X11 a middle click pastes the selection, past the filter when the
  // toolkit does it: it goes through the same paste as the keys' instead.
  void input_release(QMouseEvent* e) override {
    // Releases of other buttons keep the line edit's normal behaviour. Without a selection
    // clipboard, a middle click pastes nothing.
    if (e->button() != Qt::MiddleButton) return QLineEdit::mouseReleaseEvent(e);
    if (QGuiApplication::clipboard()->supportsSelection()) paste_filtered(QClipboard::Selection);
  }

 private:
  // A paste goes in whole or not at all: one character the filter rejects
  // refuses it, so a digits-only field never turns it into another number.
  // The field has one line, so a tab or a line break becomes a space instead
  // of gluing the words beside it; other control characters are dropped.
  void paste_filtered(QClipboard::Mode from) {
    QString pasted = QGuiApplication::clipboard()->text(from);
    // A CR LF pair becomes one space first, so a line break from a file does not turn into two
    // spaces.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : pasted)
      if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    QString kept;
    for (char32_t ch : pasted.toUcs4()) {
      // Non-printable characters are dropped before the handler sees them. Each remaining one is
      // offered in order, and the first refusal abandons the whole paste with nothing inserted.
      if (!QChar::isPrint(ch)) continue;
      if (!edit_.dispatch_key_press(ch)) return;
      kept += QString::fromUcs4(&ch, 1);
    }
    if (kept.isEmpty()) return;
    // The kept text goes in at the cursor, and the Edit is then given the field's full new text.
    insert(kept);
    edit_.text_changed(text().toStdString());
  }

  Edit& edit_;
};

// Line breaks as the file has them (CR LF) show as one.
QString displayed(const std::string& text) {
  QString s = QString::fromStdString(text);
  // Every carriage return is removed, so a lone CR vanishes rather than starting a line.
  s.remove(QLatin1Char('\r'));
  return s;
}

void style(QWidget* w, Color background, const Font& font, QPalette::ColorRole base, QPalette::ColorRole fore) {
  w->setFont(to_qfont(font));
  QPalette pal = w->palette();
  pal.setColor(base, to_qcolor(background));
  pal.setColor(fore, to_qcolor(font.color));
  // The disabled roles get the same colours as the enabled ones, so a disabled field keeps its
  // look instead of greying.
  pal.setColor(QPalette::Disabled, fore, to_qcolor(font.color));
  pal.setColor(QPalette::Disabled, base, to_qcolor(background));
  w->setPalette(pal);
}

}  // namespace

Edit::Edit(Form& owner, std::string name, Bounds bounds)
    : Control(owner, std::move(name), bounds), font_(owner.font()) {
  auto* w = new EditWidget(*this, owner.peer()->widget.get());
  w->setFrame(false);
  // textEdited fires for typing but not for setText(), so only user edits go through
  // text_changed().
  QObject::connect(w, &QLineEdit::textEdited, [this](const QString& t) { text_changed(t.toStdString()); });
  attach(std::make_unique<ControlPeer>(w));
  refresh();
}

void Edit::set_text(const std::string& text) {
  text_ = text;
  // setText() does not emit textEdited, so on_change is called directly here; it runs even when
  // the widget is gone.
  if (auto* w = static_cast<QLineEdit*>(peer()->widget.data())) w->setText(QString::fromStdString(text));
  if (on_change) on_change();
}

void Edit::set_color(Color color) {
  color_ = color;
  refresh();
}

void Edit::set_font(const Font& font) {
  font_ = font;
  refresh();
}

void Edit::set_focus() {
  if (peer()->widget) peer()->widget->setFocus();
}

bool Edit::dispatch_key_press(char32_t ch) {
  KeyPress press{ch, false};
  if (on_key_press) guarded([&] { on_key_press(press); });
  // A missing handler, or one that leaves reject false, accepts the character.
  return !press.reject;
}

void Edit::text_changed(const std::string& text) {
  text_ = text;
  if (on_change) guarded(on_change);
}

void Edit::refresh() {
  if (auto* w = peer()->widget.data()) style(w, color_, font_, QPalette::Base, QPalette::Text);
}

Memo::Memo(Form& owner, std::string name, Bounds bounds)
    : Control(owner, std::move(name), bounds), font_(owner.font()) {
  auto* w = new Routed<QPlainTextEdit, true>(*this, owner.peer()->widget.get());
  w->setFrameShape(QFrame::NoFrame);
  // Long lines wrap at the widget's width rather than scrolling sideways.
  w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  attach(std::make_unique<ControlPeer>(w));
  refresh_style();
}

void Memo::set_text(const std::string& text) {
  auto* w = static_cast<QPlainTextEdit*>(peer()->widget.data());
  // The new text counts as growth only if it is longer and starts with the old one. For example,
  // "ab" to "abc" adds just "c"; any other change replaces everything.
  const bool grows = text.size() > text_.size() && text.compare(0, text_.size(), text_) == 0;
  const std::string added = grows ? text.substr(text_.size()) : std::string();
  text_ = text;
  if (!w) return;
  if (grows) {  // typing: add only the new characters
    w->moveCursor(QTextCursor::End);
    w->insertPlainText(displayed(added));
  } else {
    w->setPlainText(displayed(text));
  }
  // Every set_text scrolls to the bottom, so appended output stays in view.
  w->verticalScrollBar()->setValue(w->verticalScrollBar()->maximum());
}

void Memo::append(const std::string& more) { set_text(text_ + more); }

void Memo::load_from_file(const std::string& path, int64_t max_bytes) {
  StringList lines;
  // The file is read as Cp1251 text, limited by max_bytes.
  lines.load_from_file(path, Encoding::Cp1251, max_bytes);
  std::string joined;
  // The lines are rejoined with CR LF, which displayed() shows as single line breaks.
  for (size_t i = 0; i < lines.lines.size(); ++i) joined += (i ? "\r\n" : "") + lines.lines[i];
  set_text(joined);
}

void Memo::set_color(Color color) {
  color_ = color;
  refresh_style();
}
void Memo::set_font(const Font& font) {
  font_ = font;
  refresh_style();
}
void Memo::set_read_only(bool on) {
  read_only_ = on;
  refresh_style();
}
void Memo::set_vertical_scroll_bar(bool on) {
  scroll_bar_ = on;
  refresh_style();
}

void Memo::refresh_style() {
  auto* w = static_cast<QPlainTextEdit*>(peer()->widget.data());
  if (!w) return;
  style(w, color_, font_, QPalette::Base, QPalette::Text);
  w->setReadOnly(read_only_);
  // The scroll bar is either always shown or never shown; there is no as-needed mode.
  w->setVerticalScrollBarPolicy(scroll_bar_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

ProgressBar::ProgressBar(Form& owner, std::string name, Bounds bounds, int min, int max)
    : Control(owner, std::move(name), bounds), min_(min), max_(max), position_(min) {
  auto* w = new Routed<QProgressBar>(*this, owner.peer()->widget.get());
  w->setTextVisible(false);
  attach(std::make_unique<ControlPeer>(w));
  refresh();
}

void ProgressBar::set_position(int position) {
  position_ = std::clamp(position, min_, max_);
  refresh();
}

void ProgressBar::set_bar_color(Color color) {
  bar_color_ = color;
  refresh();
}

void ProgressBar::refresh() {
  auto* w = static_cast<QProgressBar*>(peer()->widget.data());
  if (!w) return;
  w->setRange(min_, max_);
  w->setValue(position_);
  QPalette pal = w->palette();
  // The bar's colour goes into the Highlight role of its palette.
  pal.setColor(QPalette::Highlight, to_qcolor(bar_color_));
  w->setPalette(pal);
}

// A plain-text label stands in for the panel. Its caption is centred and its background is filled
// so that the panel colour shows.
Panel::Panel(Form& owner, std::string name, Bounds bounds, std::string caption)
    : Control(owner, std::move(name), bounds), caption_(std::move(caption)), font_(owner.font()) {
  auto* w = new LabelWidget(*this, owner.peer()->widget.get());
  w->setTextFormat(Qt::PlainText);
  w->setAlignment(Qt::AlignCenter);
  w->setAutoFillBackground(true);
  attach(std::make_unique<ControlPeer>(w));
  refresh();
}

void Panel::set_bevel(Bevel bevel) {
  bevel_ = bevel;
  refresh();
}

void Panel::set_caption(const std::string& caption) {
  caption_ = caption;
  refresh();
}
void Panel::set_color(Color color) {
  color_ = color;
  refresh();
}
void Panel::set_font(const Font& font) {
  font_ = font;
  refresh();
}

void Panel::refresh() {
  auto* w = static_cast<QLabel*>(peer()->widget.data());
  if (!w) return;
  w->setText(QString::fromStdString(caption_));
  // Raised gets a two-pixel panel frame; any other bevel gets a sunken one-pixel frame.
  if (bevel_ == Bevel::Raised) {
    w->setFrameStyle(QFrame::Panel | QFrame::Raised);
    w->setLineWidth(2);
  } else {
    w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    w->setLineWidth(1);
  }
  // As a label, the panel uses the Window and WindowText roles rather than Base and Text.
  style(w, color_, font_, QPalette::Window, QPalette::WindowText);
}

Button::Button(Form& owner, std::string name, Bounds bounds, std::string caption)
    : Control(owner, std::move(name), bounds),
      caption_(std::move(caption)),
      font_(Font{"Verdana", 11, false, clBlack}) {
  auto* w = new QPushButton(owner.peer()->widget.get());
  // The button's own click: a press and release on it, or Space with the focus.
  QObject::connect(w, &QPushButton::clicked, [this] { dispatch_click(); });
  attach(std::make_unique<ControlPeer>(w));
  refresh();
}

void Button::set_caption(const std::string& caption) {
  caption_ = caption;
  refresh();
}

void Button::set_font(const Font& font) {
  font_ = font;
  refresh();
}

namespace {

// A push button is a softly shaded lilac plate like the game's picture buttons:
// brighter with a coloured rim under the pointer, darker when pressed.
constexpr char kButtonStyle[] =
    "QPushButton { color: %1; border: 1px solid #393055; border-radius: 5px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dad4ed, stop:1 #9786cb); }"
    "QPushButton:hover, QPushButton:focus { border-color: #4a10f9;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f0fa, stop:1 #b6a7e2); }"
    "QPushButton:pressed { border-color: #251f37;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6952ad, stop:1 #907fc3); }";

}  // namespace

void Button::refresh() {
  auto* w = static_cast<QPushButton*>(peer()->widget.data());
  if (!w) return;
  w->setText(QString::fromStdString(caption_));
  w->setFont(to_qfont(font_));
  // The style sheet is reapplied on each refresh, with %1 filled by the font colour's "#rrggbb"
  // name.
  w->setStyleSheet(QString::fromLatin1(kButtonStyle).arg(to_qcolor(font_.color).name()));
}

}  // namespace platform
