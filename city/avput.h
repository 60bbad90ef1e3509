#pragma once

#include "ui/window.h"

// Car market.
class Tavpath : public ui::Window {
 public:
  Tavpath();

  platform::Label* top;
  platform::Label* close;
};

extern Tavpath* avpath;
