#pragma once

#include "ui/window.h"

// NVidia video card department.
class Tvshop : public ui::Window {
 public:
  Tvshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tvshop* vshop;
