#pragma once

#include "ui/window.h"

// Modem department.
class Tmdshop : public ui::Window {
 public:
  Tmdshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tmdshop* mdshop;
