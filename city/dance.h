#pragma once

#include "ui/window.h"

// Disco.
class Tinclub : public ui::Window {
 public:
  Tinclub();

  platform::Label* top;
  platform::Label* close;
};

extern Tinclub* inclub;
