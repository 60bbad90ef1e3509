#pragma once

#include "ui/window.h"

// Operating-system department.
class Tosshop : public ui::Window {
 public:
  Tosshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tosshop* osshop;
