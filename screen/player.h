#pragma once

#include "ui/window.h"

// New-character registration.
class Tinit : public ui::Window {
 public:
  Tinit();

  platform::Label* Label1;
};

extern Tinit* init;
