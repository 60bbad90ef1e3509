#pragma once

#include "ui/window.h"

// Taking money from the piggy bank.
class Ttakek : public ui::Window {
 public:
  Ttakek();

  platform::Label* top;
  platform::Label* close;
};

extern Ttakek* takek;
