#pragma once

#include "ui/window.h"

// Intel processor department.
class Tprshop2 : public ui::Window {
 public:
  Tprshop2();

  platform::Label* top;
  platform::Label* close;
};

extern Tprshop2* prshop2;
