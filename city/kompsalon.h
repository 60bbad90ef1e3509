#pragma once

#include "ui/window.h"

// Computer club.
class Tksalon : public ui::Window {
 public:
  Tksalon();

  platform::Label* top;
  platform::Label* close;
};

extern Tksalon* ksalon;
