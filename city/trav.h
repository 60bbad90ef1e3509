#pragma once

#include "ui/window.h"

// City map.
class Ttravel : public ui::Window {
 public:
  Ttravel();

  platform::Label* top;
  platform::Label* close;
};

extern Ttravel* travel;
