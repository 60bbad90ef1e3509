#pragma once

#include "ui/window.h"

// RAM department.
class Trshop : public ui::Window {
 public:
  Trshop();

  platform::Label* top;
  platform::Label* close;
};

extern Trshop* rshop;
