#pragma once

#include "ui/window.h"

// Intel motherboard department.
class Tmbshop : public ui::Window {
 public:
  Tmbshop();

  platform::Label* top;
  platform::Label* close;
};

extern Tmbshop* mbshop;
