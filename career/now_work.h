#pragma once

#include "ui/window.h"

// Current job.
class Tnwork : public ui::Window {
 public:
  Tnwork();

  platform::Label* top;
  platform::Label* close;
  platform::Label* mark;
  platform::Label* office;
  platform::Label* zp;
};

extern Tnwork* nwork;
