#pragma once

#include "ui/window.h"

// Playing games.
class Tgames : public ui::Window {
 public:
  Tgames();

  platform::Label* top;
  platform::Label* close;
};

extern Tgames* games;
