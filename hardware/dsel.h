#pragma once

#include "ui/window.h"

// Computer-shop department chooser.
class Tdevsel : public ui::Window {
 public:
  Tdevsel();

  platform::Label* top;
  platform::Label* close;
};

extern Tdevsel* devsel;
