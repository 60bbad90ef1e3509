#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/buttons.h"
#include "ui/window.h"

namespace ui {

// A shop's entrance hall: one "menu" button per department, whole-row
// switching, each button leading to its department; the cross leads back.
class Chooser : public Window {
 public:
  struct Door {
    const char* image;
    const char* label;
    int left, top;
    int label_left, label_top;
    const char* caption;
    std::function<platform::Form*()> department;
  };
  Chooser(std::string name, int width, int height, const char* title, std::vector<Door> doors,
          std::function<platform::Form*()> back);
  void FormCreate() override;

  // Idle pictures into every button.
  void reset_buttons() { buttons_.reset(); }

  platform::Label* top;
  platform::Label* close;
  // The buttons and their captions, in the order of the doors.
  std::vector<platform::Image*> images;
  std::vector<platform::Label*> labels;

 private:
  ButtonSet buttons_{Switching::WholeRow};
};

}  // namespace ui
