#pragma once

#include "ui/window.h"
#include "platform/controls.h"

// Poster.
class Tafisha : public ui::Window {
 public:
  Tafisha();

  platform::Label* top;
  platform::Label* close;
  platform::ListBox* list;
};

extern Tafisha* afisha;
