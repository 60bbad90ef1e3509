#pragma once

#include "ui/window.h"

// Sanatorium.
class Tsanatory : public ui::Window {
 public:
  Tsanatory();

  platform::Label* top;
  platform::Label* close;
};

extern Tsanatory* sanatory;
