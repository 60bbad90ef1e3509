#pragma once

#include <array>

#include "platform/form.h"
#include "ui/window.h"

// The hidden note about the computer the game was made on; only Alt+K on the
// main screen opens it.
class Tdevkomp : public ui::Window {
 public:
  // One line of the note: its place, text and whether it names a part.
  struct Line {
    const char* name;
    int left;
    int top;
    const char* text;
    bool part_name;
  };
  static const std::array<Line, 13> kLines;

  Tdevkomp();
  void FormCreate() override;

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  std::array<platform::Label*, 13> lines{};  // Label1 ... Label13
};

extern Tdevkomp* devkomp;
