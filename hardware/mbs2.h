#pragma once

#include "ui/window.h"

// AMD motherboard department.
class Tmbshop2 : public ui::Window {
 public:
  Tmbshop2();

  platform::Label* top;
  platform::Label* close;
};

extern Tmbshop2* mbshop2;
