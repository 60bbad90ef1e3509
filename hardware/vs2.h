#pragma once

#include "ui/window.h"

// ATI video card department.
class Tvshop2 : public ui::Window {
 public:
  Tvshop2();

  platform::Label* top;
  platform::Label* close;
};

extern Tvshop2* vshop2;
