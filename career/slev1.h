#pragma once

#include "ui/window.h"

// Level-1 courses.
class Tstudy1 : public ui::Window {
 public:
  Tstudy1();

  platform::Label* top;
  platform::Label* close;
};

extern Tstudy1* study1;
