#pragma once

#include "ui/window.h"

// Game department.
class Tgameshop : public ui::Window {
 public:
  Tgameshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tgameshop* gameshop;
