#pragma once

#include "ui/window.h"

// Night-club entrance.
class Tsetka : public ui::Window {
 public:
  Tsetka();

  platform::Label* top;
  platform::Label* close;
};

extern Tsetka* setka;
