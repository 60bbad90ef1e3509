#pragma once

#include "ui/window.h"

// Hidden developer-computer window.
class Tdevkomp : public ui::Window {
 public:
  Tdevkomp();

  platform::Label* top;
  platform::Label* close;
};

extern Tdevkomp* devkomp;
