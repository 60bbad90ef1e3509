#pragma once

#include "hardware/department.h"

// Intel processor department.
class Tprshop2 : public Department {
 public:
  Tprshop2();
};

extern Tprshop2* prshop2;
