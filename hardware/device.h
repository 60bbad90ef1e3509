#pragma once

#include "ui/window.h"

// Device management.
class Tdevset : public ui::Window {
 public:
  Tdevset();

  platform::Label* top;
  platform::Label* close;
};

extern Tdevset* devset;
