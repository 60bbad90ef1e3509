#pragma once

#include "ui/window.h"

// Poster.
class Tafisha : public ui::Window {
 public:
  Tafisha();

  platform::Label* top;
  platform::Label* close;
};

extern Tafisha* afisha;
