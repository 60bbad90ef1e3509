#pragma once

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/window.h"

// The mini-game: keep a shrinking bar from emptying for thirty seconds by
// clicking the panel; it wins or costs five points of mood.
class Tlines : public ui::Window {
 public:
  Tlines();
  void FormCreate() override;

  // As the main screen opens it: a full bar, thirty seconds, nothing running.
  void prepare();

  platform::Label* top;
  platform::Label* close;
  platform::Label* inst;
  platform::Panel* panel;
  platform::ProgressBar* line;
  platform::Label* t;
  platform::Timer time{65};
  platform::Timer ttime{1000};

 private:
  void panelClick();
  void timeTimer();
  void ttimeTimer();
  void lost();
  void won();
};

extern Tlines* lines;
