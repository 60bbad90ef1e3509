#pragma once

#include "ui/window.h"

// Estate agency.
class Thome : public ui::Window {
 public:
  Thome();

  platform::Label* top;
  platform::Label* close;
};

extern Thome* home;
