#pragma once

#include <cstdint>

#include "platform/timer.h"
#include "ui/window.h"

// Driving school.
class TcanCar : public ui::Window {
 public:
  TcanCar();
  void FormCreate() override;

  platform::Label* top;
  platform::Label* close;
  // One course day per tick of the day timer's length, while the clock runs.
  platform::Timer timer;
  uint8_t learning = 0;
};

extern TcanCar* canCar;
