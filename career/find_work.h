#pragma once

#include "ui/window.h"

// Job search.
class Tfwork : public ui::Window {
 public:
  Tfwork();

  platform::Label* top;
  platform::Label* close;
};

extern Tfwork* fwork;
