#pragma once

#include "ui/window.h"

// AMD processor department.
class Tprshop : public ui::Window {
 public:
  Tprshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tprshop* prshop;
