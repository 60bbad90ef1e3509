#pragma once

#include "ui/window.h"

// Basic skills.
class Tskills : public ui::Window {
 public:
  Tskills();

  platform::Label* top;
  platform::Label* close;
};

extern Tskills* skills;
