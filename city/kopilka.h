#pragma once

#include "ui/window.h"

// Piggy bank.
class Tkop : public ui::Window {
 public:
  Tkop();

  platform::Label* top;
  platform::Label* close;
};

extern Tkop* kop;
