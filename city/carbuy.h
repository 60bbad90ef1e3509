#pragma once

#include "ui/window.h"

// Car purchase.
class Tcbuy : public ui::Window {
 public:
  Tcbuy();

  platform::Label* top;
  platform::Label* close;
};

extern Tcbuy* cbuy;
