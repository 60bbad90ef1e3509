#pragma once

#include "ui/window.h"
#include "ui/buttons.h"

// Sanatorium.
class Tsanatory : public ui::Window {
 public:
  Tsanatory();
  void FormCreate() override;

  platform::Label* top;
  platform::Label* close;
  platform::Image* go;
  platform::Label* gol;
};

extern Tsanatory* sanatory;
