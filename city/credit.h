#pragma once

#include "ui/window.h"

// Bank lobby.
class Tbank : public ui::Window {
 public:
  Tbank();

  platform::Label* top;
};

extern Tbank* bank;
