#pragma once

#include "ui/window.h"

// Hard disk department.
class Thshop : public ui::Window {
 public:
  Thshop();

  platform::Label* Label1;
  platform::Label* close;
};

extern Thshop* hshop;
