#pragma once

#include "ui/window.h"

// Information window.
class Tinfor : public ui::Window {
 public:
  Tinfor();

  platform::Label* top;
  platform::Label* close;
};

extern Tinfor* infor;
