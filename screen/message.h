#pragma once

#include "ui/window.h"

// Information box.
class Tmess : public ui::Window {
 public:
  Tmess();
};

extern Tmess* mess;
