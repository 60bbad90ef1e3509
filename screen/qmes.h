#pragma once

#include "ui/window.h"

// Exit question.
class Tques : public ui::Window {
 public:
  Tques();
};

extern Tques* ques;
