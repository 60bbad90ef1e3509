#pragma once

#include "ui/window.h"

// Pharmacy.
class Tapteka : public ui::Window {
 public:
  Tapteka();

  platform::Label* top;
  platform::Label* close;
};

extern Tapteka* apteka;
