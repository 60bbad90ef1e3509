#pragma once

#include "ui/window.h"

// Main game screen and game clock.
class Tmenu : public ui::Window {
 public:
  Tmenu();

  platform::Label* top;
  platform::Label* close;
  platform::Label* min;
};

extern Tmenu* menu;
