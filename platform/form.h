#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

class Form;
struct ControlPeer;
struct FormPeer;

// A control owns its state as plain members; the toolkit widget behind it
// only shows that state.
class Control {
 public:
  Control(Form& owner, std::string name, Bounds bounds);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& owner() const { return owner_; }
  const std::string& name() const { return name_; }

  const Bounds& bounds() const { return bounds_; }
  void set_bounds(Bounds b);
  void set_left(int left) { set_bounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void set_top(int top) { set_bounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }

  bool visible() const { return visible_; }
  void set_visible(bool on);
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  const std::string& hint() const { return hint_; }
  void set_hint(const std::string& hint);
  // The pointing hand over links.
  void set_hand_cursor(bool on);
  // A drag handle moves its window once the pointer has moved a few pixels
  // with the left button held; a press and release in place stays a click.
  bool drag_handle() const { return drag_handle_; }
  void set_drag_handle(bool on) { drag_handle_ = on; }

  std::function<void(const MouseEvent&)> on_mouse_down;
  std::function<void(const MouseEvent&)> on_mouse_up;
  std::function<void(const MouseEvent&)> on_mouse_move;
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;

  // Entry points from the toolkit; each runs its handler inside the guard.
  void dispatch_mouse_down(const MouseEvent& e);
  void dispatch_mouse_up(const MouseEvent& e);
  void dispatch_mouse_move(const MouseEvent& e);
  void dispatch_click();
  void dispatch_dbl_click();

  ControlPeer* peer() const { return peer_.get(); }

 protected:
  void attach(std::unique_ptr<ControlPeer> peer);
  virtual void bounds_changed() {}

 private:
  Form& owner_;
  std::string name_;
  Bounds bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  bool drag_handle_ = false;
  std::unique_ptr<ControlPeer> peer_;
};

enum class Alignment { Left, Center, Right };

// A caption shown as plain text, always: a player's text is never markup.
class Label : public Control {
 public:
  Label(Form& owner, std::string name, Bounds bounds, std::string caption = "");

  const std::string& caption() const { return caption_; }
  void set_caption(const std::string& caption);
  const Font& font() const { return font_; }
  void set_font(const Font& font);
  void set_font_color(Color color);
  Color color() const { return color_; }
  void set_color(Color color);  // also makes the background opaque
  bool transparent() const { return transparent_; }
  void set_transparent(bool on);
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a);
  bool word_wrap() const { return word_wrap_; }
  void set_word_wrap(bool on);
  bool auto_size() const { return auto_size_; }
  // Off gives the label back the bounds it was made with.
  void set_auto_size(bool on);
  // The bounds it was made with.
  const Bounds& designed_bounds() const { return designed_; }
  // Above 0, a one-line caption wider than this many pixels is shown cut
  // with "…", and the whole caption becomes the hint; the caption keeps it
  // whole. 0 (the default) shows the caption as it is.
  int elide_width() const { return elide_width_; }
  void set_elide_width(int width);
  // The width of the whole caption on one line in the label's font, as the
  // label measures it when it sizes itself.
  int text_width() const;

 private:
  void refresh();
  Bounds designed_;
  std::string caption_;
  Font font_;
  Color color_ = clBlack;
  bool transparent_ = true;
  Alignment alignment_ = Alignment::Left;
  bool word_wrap_ = false;
  bool auto_size_ = true;
  int elide_width_ = 0;
};

// A picture loaded by file extension: .jpg through libjpeg-turbo, .bmp through
// the toolkit. A failed load raises Error and keeps the old picture. Every load
// looks at the file on disk (size, modification and change times, inode and
// device), so a changed, removed or broken file shows at once; an unchanged one
// is not decoded again, and its loads share the pixels. A broken version is
// reported at its first load only; later loads of it keep the old picture.
class Image : public Control {
 public:
  Image(Form& owner, std::string name, Bounds bounds);
  ~Image() override;

  void load(const std::string& path);
  void copy_from(const Image& other);
  void clear();
  const std::string& file() const { return file_; }
  bool empty() const;
  int picture_width() const;
  int picture_height() const;
  Color pixel(int x, int y) const;  // 0x00BBGGRR; black outside the picture

  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool on);
  bool stretch() const { return stretch_; }
  void set_stretch(bool on);

  struct Picture;
  const Picture* picture() const { return picture_.get(); }

 private:
  void refresh();
  std::unique_ptr<Picture> picture_;
  std::string file_;
  bool auto_size_ = false;
  bool stretch_ = false;
};

// A borderless window of fixed size, centred at every show. Show and hide
// handlers run only on a real change and never for a minimise or restore.
class Form {
 public:
  Form(std::string name, int width, int height);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Creation and destruction handlers, run by the application inside its guard.
  virtual void FormCreate() {}
  virtual void FormDestroy() {}

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Position on the screen.
  int window_left() const;
  int window_top() const;

  void show();
  void hide();
  // Runs its own loop until the window closes or the application terminates;
  // after terminate, or while the window is modal already, it returns at once
  // with 0; otherwise 1.
  int show_modal();
  // Runs the close query; ends a modal show, hides any other window, and
  // closing the main window terminates the application.
  void close();
  bool visible() const { return visible_; }
  bool modal() const { return modal_; }

  Color color() const { return color_; }
  void set_color(Color color);
  const Font& font() const { return font_; }
  void set_font(const Font& font) { font_ = font; }
  bool bordered() const { return bordered_; }
  void set_bordered(bool on);
  void set_double_buffered(bool on) { double_buffered_ = on; }
  bool double_buffered() const { return double_buffered_; }

  // Pixels of exactly this colour in the picture are cut out of the window:
  // they are not drawn and take no clicks.
  void set_shape(const Image& background, Color key);

  // Lets the user move the window with the pointer until the button is up.
  void start_move();
  // The window's own background as a drag handle (see Control::set_drag_handle).
  bool drag_handle() const { return drag_handle_; }
  void set_drag_handle(bool on) { drag_handle_ = on; }

  std::function<void()> on_show;
  std::function<void()> on_hide;
  std::function<bool()> on_close_query;  // false keeps the window open
  // The window manager's close; without it, close().
  std::function<void()> on_close_request;
  std::function<void(const KeyEvent&)> on_key_down;
  // Mouse events on the window's own background.
  std::function<void(const MouseEvent&)> on_mouse_down;
  std::function<void(const MouseEvent&)> on_mouse_up;
  std::function<void(const MouseEvent&)> on_mouse_move;

  void dispatch_key_down(const KeyEvent& e);
  void dispatch_mouse_down(const MouseEvent& e);
  void dispatch_mouse_up(const MouseEvent& e);
  void dispatch_mouse_move(const MouseEvent& e);
  void dispatch_close_request();

  template <class C, class... Args>
  C* add(Args&&... args) {
    auto control = std::make_unique<C>(*this, std::forward<Args>(args)...);
    C* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* find(const std::string& control_name) const;

  FormPeer* peer() const { return peer_.get(); }

 private:
  std::string name_;
  int width_;
  int height_;
  bool visible_ = false;
  bool modal_ = false;
  bool bordered_ = false;
  bool double_buffered_ = false;
  bool drag_handle_ = false;
  Color color_ = clBlack;
  Font font_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unique_ptr<FormPeer> peer_;
};

}  // namespace platform
