#pragma once

#include "ui/window.h"

// Game message box.
class Tmes : public ui::Window {
 public:
  Tmes();
};

extern Tmes* mes;
