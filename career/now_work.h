#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// The current job: what the player does, where, for how much, and the way out.
class Tnwork : public ui::Window {
 public:
  Tnwork();
  void FormCreate() override;

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* mark;
  platform::Label* office;
  platform::Label* zp;
  platform::Image* free;
  platform::Label* freel;

 private:
  void freeClick();
  void leave();

  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tnwork* nwork;
