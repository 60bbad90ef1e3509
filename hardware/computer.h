#pragma once

#include "ui/window.h"

// The player's computer.
class Tcomp : public ui::Window {
 public:
  Tcomp();

  platform::Label* top;
  platform::Label* close;
};

extern Tcomp* comp;
