#pragma once

#include "ui/window.h"

// Study-level choice.
class Tteach_lev : public ui::Window {
 public:
  Tteach_lev();

  platform::Label* top;
  platform::Label* close;
};

extern Tteach_lev* teach_lev;
