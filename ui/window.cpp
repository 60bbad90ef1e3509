/*
 * Builds the shared frame: colours, font, double buffering, dragging, and a window-manager close
 * routed to close_request. add_title and add_cross lay the 16-pixel navy bar and its cross, and
 * the cross is recorded for close requests. back_to builds the usual hide-then-show cross action.
 */
#include "ui/window.h"

#include "ui/theme.h"

namespace ui {

namespace {
constexpr int kTitleHeight = 16;
constexpr int kCrossWidth = 10;
}  // namespace

Window::Window(std::string name, int width, int height) : Form(std::move(name), width, height) {
  set_color(platform::clBlack);
  set_font(platform::Font{"Verdana", 13, false, platform::clWhite});
  set_double_buffered(true);
  make_drag_handle(*this);
  on_close_request = [this] { close_request(); };
}

void Window::close_request() {
  // Only the way out the player sees now: hiding the window any other way
  // would leave nothing on screen and the clock stopped.
  if (!visible() || !cross_ || !cross_->visible() || !cross_->enabled()) return;
  // This runs the cross's on_click, so the sound and action match a real click.
  cross_->dispatch_click();
}

platform::Label* Window::add_title(const std::string& caption, const std::string& name) {
  const platform::Bounds bar{0, 0, width(), kTitleHeight};
  auto* title = add<platform::Label>(name, bar, caption);
  title->set_auto_size(false);
  title->set_alignment(platform::Alignment::Center);
  title->set_color(platform::clNavy);
  title->set_font_color(platform::clWhite);
  make_drag_handle(*title);
  return title;
}

platform::Label* Window::add_cross(Cross glyph, std::function<void()> action, const std::string& name) {
  const char* text = glyph == Cross::Latin ? "X" : "Х";
  // For a 300-wide window the cross spans x 286 to 296, four pixels from the right edge.
  const platform::Bounds place{width() - kCrossWidth - 4, 0, kCrossWidth, kTitleHeight};
  auto* cross = add<platform::Label>(name, place, text);
  cross->set_auto_size(false);
  platform::Font font = cross->font();
  font.bold = true;
  font.color = platform::clWhite;
  cross->set_font(font);
  cross->set_color(platform::clNavy);
  cross->on_mouse_down = [cross](const platform::MouseEvent&) { cross->set_font_color(platform::clBlack); };
  cross->on_mouse_up = [cross](const platform::MouseEvent&) { cross->set_font_color(platform::clWhite); };
  // Both parts are optional: an empty sound or action is skipped.
  cross->on_click = [action = std::move(action)] {
    if (theme().close_sound) theme().close_sound();
    if (action) action();
  };
  // Only the most recently added cross answers close requests.
  cross_ = cross;
  return cross;
}

std::function<void()> Window::back_to(std::function<platform::Form*()> target) {
  return [this, target = std::move(target)] {
    hide();
    // A null target hides this window and shows no other.
    if (platform::Form* form = target()) form->show();
  };
}

void make_drag_handle(platform::Control& control) { control.set_drag_handle(true); }

void make_drag_handle(platform::Form& form) { form.set_drag_handle(true); }

}  // namespace ui
