#pragma once

#include "platform/controls.h"
#include "ui/window.h"

// Installing and removing programs.
class Tsoftset : public ui::Window {
 public:
  Tsoftset();

  platform::Label* top;
  platform::Label* close;
  // Programs owned and not installed, and the installed ones: a name stands
  // in one of them at most.
  platform::ListBox* nseted;
  platform::ListBox* seted;
};

extern Tsoftset* softset;
