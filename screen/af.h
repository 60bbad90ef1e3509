#pragma once

#include "ui/window.h"
#include "platform/controls.h"

// The poster: announcements of coming goods and vacancies, each once, in order.
class Tafisha : public ui::Window {
 public:
  Tafisha();

  platform::Label* top;
  platform::Label* close;
  platform::ListBox* list;
};

extern Tafisha* afisha;
