#pragma once

#include "ui/window.h"

// Software-shop department chooser.
class Tsoftsel : public ui::Window {
 public:
  Tsoftsel();

  platform::Label* top;
  platform::Label* close;
};

extern Tsoftsel* softsel;
