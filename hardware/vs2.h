#pragma once

#include "hardware/department.h"

// ATI video card department.
class Tvshop2 : public Department {
 public:
  Tvshop2();
};

extern Tvshop2* vshop2;
