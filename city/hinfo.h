#pragma once

#include "ui/window.h"

// Flat-types information; never shown.
class Tinfo_home : public ui::Window {
 public:
  Tinfo_home();
};

extern Tinfo_home* info_home;
