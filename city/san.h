#pragma once

#include "ui/window.h"
#include "ui/buttons.h"

// Sanatorium.
class Tsanatory : public ui::Window {
 public:
  Tsanatory();

  platform::Label* top;
  platform::Label* close;
  platform::Image* go;
  platform::Label* gol;
};

extern Tsanatory* sanatory;
