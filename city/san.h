#pragma once

#include "ui/buttons.h"
#include "ui/window.h"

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
