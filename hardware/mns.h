#pragma once

#include "hardware/department.h"

// LCD monitor department.
class Tmnshop : public Department {
 public:
  Tmnshop();
};

extern Tmnshop* mnshop;
