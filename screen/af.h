#pragma once

#include "platform/controls.h"
#include "ui/window.h"

// The poster: announcements of coming goods and vacancies, each once, in order.
class Tafisha : public ui::Window {
 public:
  Tafisha();

  platform::Label* top;
  platform::Label* close;
  platform::ListBox* list;
};

extern Tafisha* afisha;
