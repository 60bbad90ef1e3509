#pragma once

#include <functional>
#include <string>

#include "platform/form.h"

namespace ui {

enum class Cross { Latin, Cyrillic };

// The frame every shown window of the game shares: black client, white
// Verdana 13, a navy title bar that drags the window, and a closing cross.
// The window manager's close is a click on that cross; a window without one,
// or whose cross is hidden or off, stays open.
class Window : public platform::Form {
 public:
  Window(std::string name, int width, int height);

 protected:
  // The title label over the whole width of the top edge.
  platform::Label* add_title(const std::string& caption, const std::string& name = "top");
  // The cross at the right end of the title bar: black while pressed, white
  // when released; its click plays the close sound and runs the action.
  platform::Label* add_cross(Cross glyph, std::function<void()> action, const std::string& name = "close");
  // The usual cross action: hide this window and show the one it came from.
  std::function<void()> back_to(std::function<platform::Form*()> target);

 private:
  void close_request();
  platform::Label* cross_ = nullptr;
};

// Pressing the left button on the control and moving the pointer a few
// pixels moves its window; a press and release in place is still a click.
// Other buttons do nothing.
void make_drag_handle(platform::Control& control);
void make_drag_handle(platform::Form& form);

}  // namespace ui
