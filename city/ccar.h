#pragma once

#include "ui/window.h"

// Driving school.
class TcanCar : public ui::Window {
 public:
  TcanCar();

  platform::Label* top;
  platform::Label* close;
};

extern TcanCar* canCar;
