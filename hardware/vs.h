#pragma once

#include "hardware/department.h"

// NVidia video card department.
class Tvshop : public Department {
 public:
  Tvshop();
};

extern Tvshop* vshop;
