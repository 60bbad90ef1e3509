#pragma once

#include "ui/window.h"

// Instructions.
class Tinst : public ui::Window {
 public:
  Tinst();

  platform::Label* top;
};

extern Tinst* inst;
