#pragma once

#include "ui/window.h"

// Office-suite department.
class Ttextshop : public ui::Window {
 public:
  Ttextshop();

  platform::Label* top;
  platform::Label* close;
};

extern Ttextshop* textshop;
