#pragma once

#include "ui/window.h"

// Installed-programs summary.
class Tssoft : public ui::Window {
 public:
  Tssoft();

  platform::Label* top;
  platform::Label* close;
};

extern Tssoft* ssoft;
