#pragma once

#include "ui/window.h"

// Level-2 courses.
class Tstudy2 : public ui::Window {
 public:
  Tstudy2();

  platform::Label* top;
  platform::Label* close;
};

extern Tstudy2* study2;
