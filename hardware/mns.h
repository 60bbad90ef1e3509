#pragma once

#include "ui/window.h"

// LCD monitor department.
class Tmnshop : public ui::Window {
 public:
  Tmnshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tmnshop* mnshop;
