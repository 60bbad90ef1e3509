#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Driving school: the fee buys a course of about a month of game days, which
// runs only while the game clock runs; its end brings the licence.
class TcanCar : public ui::Window {
 public:
  TcanCar();
  void FormCreate() override;

  static constexpr int kCourseDays = 31;

  // The start button: the fee, then the course from its first day; off
  // while a course runs.
  void startClick();
  // One course day; the tick after the last day ends the course.
  void timerTimer();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* price;
  platform::Label* time;
  platform::Label* ad;
  platform::Label* add;
  platform::Image* start;
  platform::Label* startl;
  // Course days done; hidden until a course starts.
  platform::Gauge* pos;
  // One course day per tick of the day timer's length, while the clock runs.
  platform::Timer timer;
  uint8_t learning = 0;

 private:
  void set_start_enabled(bool on);
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern TcanCar* canCar;
