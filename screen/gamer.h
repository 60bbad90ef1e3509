#pragma once

#include "ui/window.h"

// Character sheet.
class Tperson : public ui::Window {
 public:
  Tperson();

  platform::Label* top;
  platform::Label* close;
};

extern Tperson* person;
