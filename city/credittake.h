#pragma once

#include "ui/window.h"

// New credit.
class Ttake : public ui::Window {
 public:
  Ttake();

  platform::Label* top;
  platform::Label* close;
};

extern Ttake* take;
