#pragma once

#include "ui/window.h"

// Mini-game.
class Tlines : public ui::Window {
 public:
  Tlines();

  platform::Label* top;
  platform::Label* close;
};

extern Tlines* lines;
