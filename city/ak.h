#pragma once

#include "ui/window.h"

// Putting money into the piggy bank.
class Taddk : public ui::Window {
 public:
  Taddk();

  platform::Label* top;
  platform::Label* close;
};

extern Taddk* addk;
