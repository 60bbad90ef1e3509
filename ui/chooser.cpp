/*
 * Builds a shop's entrance window: a title, a Latin cross that goes back, and for each door an
 * auto-sized 220 by 37 "menu" picture with its placed caption. Each picture joins one whole-row
 * button set whose press hides this window and shows the door's department.
 */
#include "ui/chooser.h"

namespace ui {

Chooser::Chooser(std::string name, int width, int height, const char* title, std::vector<Door> doors,
                 std::function<platform::Form*()> back)
    : Window(std::move(name), width, height) {
  top = add_title(title);
  close = add_cross(Cross::Latin, back_to(std::move(back)));
  for (Door& door : doors) {
    auto* image = add<platform::Image>(door.image, platform::Bounds{door.left, door.top, 220, 37});
    image->set_auto_size(true);
    auto* label = add_caption_at(*this, door.label, *image, door.label_left, door.label_top, door.caption);
    // The department getter is moved into the action, so the door itself is no longer needed.
    buttons_.add(image, "menu", {label}, [this, department = std::move(door.department)] {
      hide();
      department()->show();
    });
    images.push_back(image);
    labels.push_back(label);
  }
  // Moving over the background or title idles every button.
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*top);
}

void Chooser::FormCreate() {
  set_double_buffered(true);
  reset_buttons();
}

}  // namespace ui
