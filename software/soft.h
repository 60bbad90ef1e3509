#pragma once

#include "platform/controls.h"
#include "ui/window.h"

// Installing and removing programs.
class Tsoftset : public ui::Window {
 public:
  Tsoftset();

  platform::Label* top;
  platform::Label* close;
  // The installed programs.
  platform::ListBox* seted;
};

extern Tsoftset* softset;
