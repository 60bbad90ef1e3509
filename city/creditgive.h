#pragma once

#include "ui/window.h"

// Credit repayment.
class Tgive : public ui::Window {
 public:
  Tgive();

  platform::Label* top;
  platform::Label* close;
};

extern Tgive* give;
