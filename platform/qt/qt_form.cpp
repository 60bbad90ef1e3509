// Forms and controls: the game-side state and its push to the widgets.
#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/application.h"
#include "platform/error.h"
#include "platform/qt/peers.h"
#include "platform/qt/widgets.h"
#include "platform/services.h"

namespace platform {
namespace {

// Moves a window with the pointer while the left button is held; it removes
// itself when the button comes up.
class PointerDrag : public QObject {
 public:
  explicit PointerDrag(QWidget* window) : window_(window), offset_(QCursor::pos() - window->pos()) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && window_) {
      window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
      return true;
    }
    if (event->type() != QEvent::MouseButtonRelease && window_) return false;
    deleteLater();
    // The release ends the move; it is no click on what was pressed.
    return event->type() == QEvent::MouseButtonRelease;
  }

 private:
  QPointer<QWidget> window_;
  QPoint offset_;
};

template <class E>
void run_guarded(const std::function<void(const E&)>& handler, const E& e) {
  if (handler) guarded([&] { handler(e); });
}

void run_guarded(const std::function<void()>& handler) {
  if (handler) guarded(handler);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// The size of a one-line caption in a font, as the label sizes itself to it.
// Many labels share their captions, and a caption is set again unchanged, so
// each text is measured once per font; the table is emptied when it grows.
QSize caption_size(const Font& font, const std::string& caption) {
  struct Measured {
    QFontMetrics metrics;
    std::unordered_map<std::string, QSize> sizes;
  };
  constexpr size_t kKeptSizes = 4096;
  static auto* fonts = new std::map<std::pair<int, bool>, Measured>;
  auto it = fonts->find({font.height, font.bold});
  if (it == fonts->end())
    it = fonts->emplace(std::pair(font.height, font.bold), Measured{QFontMetrics(to_qfont(font)), {}}).first;
  Measured& m = it->second;
  if (auto known = m.sizes.find(caption); known != m.sizes.end()) return known->second;
  if (m.sizes.size() >= kKeptSizes) m.sizes.clear();
  const QSize text = m.metrics.size(0, q(caption));
  return m.sizes.emplace(caption, QSize(text.width(), std::max(text.height(), m.metrics.height()))).first->second;
}

// The text's colour, grey when disabled (as the framework's own labels read),
// and the background. Setting a palette costs a resolve against the widget
// class's own, so one that would change nothing is not set again.
void set_label_colors(QLabel& w, const QColor& text, const QColor& back) {
  const QColor grey(0x80, 0x80, 0x80);
  const QPalette& now = w.palette();
  if (w.testAttribute(Qt::WA_SetPalette) && now.color(QPalette::Active, QPalette::WindowText) == text &&
      now.color(QPalette::Inactive, QPalette::WindowText) == text &&
      now.color(QPalette::Disabled, QPalette::WindowText) == grey &&
      now.color(QPalette::Active, QPalette::Window) == back &&
      now.color(QPalette::Inactive, QPalette::Window) == back &&
      now.color(QPalette::Disabled, QPalette::Window) == back)
    return;
  QPalette pal = now;
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  pal.setColor(QPalette::Window, back);
  w.setPalette(pal);
}

}  // namespace

// ---- Control -------------------------------------------------------------

Control::Control(Form& owner, std::string name, Bounds bounds)
    : owner_(owner), name_(std::move(name)), bounds_(bounds) {}

Control::~Control() = default;

void Control::attach(std::unique_ptr<ControlPeer> peer) {
  peer_ = std::move(peer);
  QWidget* w = peer_->widget.get();
  w->setGeometry(bounds_.left, bounds_.top, bounds_.width, bounds_.height);
  w->setVisible(visible_);
}

void Control::set_bounds(Bounds b) {
  bounds_ = b;
  if (peer_ && peer_->widget) peer_->widget->setGeometry(b.left, b.top, b.width, b.height);
  bounds_changed();
}

void Control::set_visible(bool on) {
  visible_ = on;
  if (peer_ && peer_->widget) peer_->widget->setVisible(on);
}

void Control::set_enabled(bool on) {
  enabled_ = on;
  if (peer_ && peer_->widget) peer_->widget->setEnabled(on);
}

void Control::set_hint(const std::string& hint) {
  hint_ = hint;
  if (peer_ && peer_->widget) peer_->widget->setToolTip(q(hint));
}

void Control::set_hand_cursor(bool on) {
  if (peer_ && peer_->widget) peer_->widget->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Control::dispatch_mouse_down(const MouseEvent& e) { run_guarded(on_mouse_down, e); }
void Control::dispatch_mouse_up(const MouseEvent& e) { run_guarded(on_mouse_up, e); }
void Control::dispatch_mouse_move(const MouseEvent& e) { run_guarded(on_mouse_move, e); }
void Control::dispatch_click() { run_guarded(on_click); }
void Control::dispatch_dbl_click() { run_guarded(on_dbl_click); }

// ---- Label ---------------------------------------------------------------

Label::Label(Form& owner, std::string name, Bounds bounds, std::string caption)
    : Control(owner, std::move(name), bounds), designed_(bounds), caption_(std::move(caption)), font_(owner.font()) {
  auto* w = new LabelWidget(*this, owner.peer()->widget.get());
  w->setTextFormat(Qt::PlainText);
  attach(std::make_unique<ControlPeer>(w));
  refresh();
}

void Label::set_caption(const std::string& caption) {
  caption_ = caption;
  refresh();
}
void Label::set_font(const Font& font) {
  font_ = font;
  refresh();
}
void Label::set_font_color(Color color) {
  font_.color = color;
  refresh();
}
void Label::set_color(Color color) {
  color_ = color;
  transparent_ = false;
  refresh();
}
void Label::set_transparent(bool on) {
  transparent_ = on;
  refresh();
}
void Label::set_alignment(Alignment a) {
  alignment_ = a;
  refresh();
}
void Label::set_word_wrap(bool on) {
  word_wrap_ = on;
  refresh();
}
void Label::set_auto_size(bool on) {
  auto_size_ = on;
  if (!on) set_bounds(designed_);
  refresh();
}

void Label::set_elide_width(int width) {
  elide_width_ = std::max(width, 0);
  refresh();
}

int Label::text_width() const { return caption_size(font_, caption_).width(); }

void Label::refresh() {
  auto* w = static_cast<QLabel*>(peer()->widget.data());
  if (!w) return;
  const QFont& f = to_qfont(font_);
  w->setFont(f);
  // A cut caption ends with "…" and leaves the whole one in the hint.
  const QString whole = q(caption_);
  const QString shown = elide_width_ ? QFontMetrics(f).elidedText(whole, Qt::ElideRight, elide_width_) : whole;
  if (elide_width_) set_hint(shown == whole ? std::string() : caption_);
  w->setText(shown);
  set_label_colors(*w, to_qcolor(font_.color), to_qcolor(color_));
  w->setAutoFillBackground(!transparent_);
  Qt::Alignment h = alignment_ == Alignment::Center  ? Qt::AlignHCenter
                    : alignment_ == Alignment::Right ? Qt::AlignRight
                                                     : Qt::AlignLeft;
  w->setAlignment(h | Qt::AlignTop);
  w->setWordWrap(word_wrap_);
  if (auto_size_ && !word_wrap_) {
    const QSize size = caption_size(font_, elide_width_ ? shown.toStdString() : caption_);
    set_bounds({left(), top(), size.width(), size.height()});
  }
}

// ---- Image ---------------------------------------------------------------

Image::Image(Form& owner, std::string name, Bounds bounds) : Control(owner, std::move(name), bounds) {
  attach(std::make_unique<ControlPeer>(new ImageWidget(*this, owner.peer()->widget.get())));
}

Image::~Image() = default;

void Image::load(const std::string& path) {
  std::optional<Picture> loaded = load_picture(path);
  if (!loaded) return;  // a file already reported
  if (!picture_) picture_ = std::make_unique<Picture>();
  *picture_ = std::move(*loaded);
  file_ = path;
  refresh();
}

void Image::copy_from(const Image& other) {
  if (!other.picture_) {
    clear();
    return;
  }
  if (!picture_) picture_ = std::make_unique<Picture>();
  *picture_ = *other.picture_;
  file_ = other.file_;
  refresh();
}

void Image::clear() {
  picture_.reset();
  file_.clear();
  refresh();
}

bool Image::empty() const { return !picture_ || picture_->width() == 0; }
int Image::picture_width() const { return empty() ? 0 : picture_->width(); }
int Image::picture_height() const { return empty() ? 0 : picture_->height(); }

Color Image::pixel(int x, int y) const {
  if (empty() || !picture_->pixels().valid(x, y)) return clBlack;
  QRgb c = picture_->pixels().pixel(x, y);
  return static_cast<Color>(qRed(c)) | (static_cast<Color>(qGreen(c)) << 8) | (static_cast<Color>(qBlue(c)) << 16);
}

void Image::set_auto_size(bool on) {
  auto_size_ = on;
  refresh();
}
void Image::set_stretch(bool on) {
  stretch_ = on;
  refresh();
}

void Image::refresh() {
  if (auto_size_ && !empty()) set_bounds({left(), top(), picture_width(), picture_height()});
  if (peer() && peer()->widget) peer()->widget->update();
}

// ---- Form ----------------------------------------------------------------

FocusKeeper::FocusKeeper() : widget_(QApplication::focusWidget()) {}

FocusKeeper::~FocusKeeper() {
  QWidget* w = widget_;
  // A control that went away or out of sight meanwhile is left to the desktop.
  if (!w || !w->isVisible() || !w->isEnabled() || app().terminated()) return;
  w->window()->activateWindow();
  w->setFocus(Qt::ActiveWindowFocusReason);
}

Form::Form(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height), peer_(std::make_unique<FormPeer>(*this)) {
  QWidget* w = peer_->widget.get();
  w->setWindowFlag(Qt::FramelessWindowHint, true);
  w->setFixedSize(width, height);
  w->setWindowTitle(q(app().title()));
  set_color(color_);
}

Form::~Form() {
  if (peer_->loop) peer_->loop->quit();
  controls_.clear();  // their widgets are children of ours
}

int Form::window_left() const { return peer_->widget->x(); }
int Form::window_top() const { return peer_->widget->y(); }

void Form::set_color(Color color) {
  color_ = color;
  QPalette pal = peer_->widget->palette();
  pal.setColor(QPalette::Window, to_qcolor(color));
  peer_->widget->setPalette(pal);
}

void Form::set_bordered(bool on) {
  bordered_ = on;
  peer_->widget->setWindowFlag(Qt::FramelessWindowHint, !on);
}

void Form::show() {
  QWidget* w = peer_->widget.get();
  // Whatever the desktop left it in (minimised, say), a shown window comes
  // back in its normal state: the toolkit would map a window it still thinks
  // minimised as an icon.
  if (w->windowState() & Qt::WindowMinimized) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  if (visible_) return;
  visible_ = true;
  clear_iconic_hint(*w);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    w->move(area.x() + (area.width() - width_) / 2, area.y() + (area.height() - height_) / 2);
  }
  w->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {  // it cannot raise windows
    w->raise();
    w->activateWindow();
  }
  if (on_show) guarded(on_show);  // an error there stops the handler, not the caller
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  peer_->widget->hide();
  if (on_hide) guarded(on_hide);
}

int Form::show_modal() {
  if (app().terminated() || modal_) return 0;  // a window is modal once at a time
  QWidget* w = peer_->widget.get();
  const FocusKeeper keep_focus;  // given back after the window has hidden
  struct Restore {
    Form& form;
    ~Restore() {
      form.modal_ = false;
      form.hide();
      form.peer_->widget->setWindowModality(Qt::NonModal);
    }
  } restore{*this};
  w->setWindowModality(Qt::ApplicationModal);
  modal_ = true;
  // A box that opens while a popup menu is up (the clock runs behind the
  // main screen's icon menu) must not open under its grab. Qt 6.4 already
  // closes open popups when another window shows, and its X plugin carries
  // out the activation that show() asks for once the window is mapped;
  // closing the menu first and asking for the focus again below keep that so
  // where the toolkit or the window manager does not. On Qt 6.4 no test can
  // tell these two steps from their absence.
  for (int open = 0; open < 8 && QApplication::activePopupWidget(); ++open) QApplication::activePopupWidget()->close();
  show();
  // Ask for the focus again once the loop runs, after the window is mapped.
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    QMetaObject::invokeMethod(
        w,
        [w] {
          if (w->isVisible() && !w->isActiveWindow()) w->activateWindow();
        },
        Qt::QueuedConnection);
  if (services().modal_responder) {
    if (modal_ && !app().terminated()) services().modal_responder(*this);
    return 1;
  }
  if (modal_ && !app().terminated()) {
    QEventLoop loop;
    peer_->loop = &loop;
    app().enter_loop([&loop] { loop.quit(); });
    loop.exec();
    app().leave_loop();
    peer_->loop = nullptr;
  }
  return 1;
}

void Form::close() {
  if (on_close_query && !on_close_query()) return;
  if (modal_) {
    modal_ = false;
    if (peer_->loop) peer_->loop->quit();
    return;
  }
  if (app().main_form() == this) {
    app().terminate();
    return;
  }
  hide();
}

void Form::set_shape(const Image& background, Color key) {
  if (background.empty()) return;
  // Pixels of the key colour fall out of the window; the rest stays.
  const QImage mask = background.picture()->pixels().createMaskFromColor(to_qcolor(key).rgb(), Qt::MaskInColor);
  peer_->shape = QRegion(QBitmap::fromImage(mask));
  // The headless platform has no window shapes.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) peer_->widget->setMask(peer_->shape);
}

void Form::start_move() {
  if (services().window_mover) {
    services().window_mover(*this);
    return;
  }
  QWindow* window = peer_->widget->windowHandle();
  if (window && window->startSystemMove()) return;
  // A window manager that cannot move windows for us: follow the pointer
  // ourselves until the button comes up.
  new PointerDrag(peer_->widget.get());
}

void Form::dispatch_key_down(const KeyEvent& e) { run_guarded(on_key_down, e); }
void Form::dispatch_mouse_down(const MouseEvent& e) { run_guarded(on_mouse_down, e); }
void Form::dispatch_mouse_up(const MouseEvent& e) { run_guarded(on_mouse_up, e); }
void Form::dispatch_mouse_move(const MouseEvent& e) { run_guarded(on_mouse_move, e); }
void Form::dispatch_close_request() {
  if (on_close_request)
    guarded(on_close_request);
  else
    guarded([this] { close(); });
}

Control* Form::find(const std::string& control_name) const {
  for (const auto& c : controls_)
    if (c->name() == control_name) return c.get();
  return nullptr;
}

}  // namespace platform
