#pragma once

#include "ui/window.h"

// Current job.
class Tnwork : public ui::Window {
 public:
  Tnwork();

  platform::Label* top;
  platform::Label* close;
};

extern Tnwork* nwork;
