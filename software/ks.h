#pragma once

#include "ui/window.h"

// Compiler department.
class Tkshop : public ui::Window {
 public:
  Tkshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tkshop* kshop;
