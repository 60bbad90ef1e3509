#pragma once

#include "ui/window.h"

// Installing and removing programs.
class Tsoftset : public ui::Window {
 public:
  Tsoftset();

  platform::Label* top;
  platform::Label* close;
};

extern Tsoftset* softset;
