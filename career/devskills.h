#pragma once

#include "ui/window.h"

// Advanced skills (reads `skill.pc`).
class TdevSkill : public ui::Window {
 public:
  TdevSkill();

  platform::Label* top;
  platform::Label* close;
};

extern TdevSkill* devSkill;
