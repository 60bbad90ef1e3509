#pragma once

#include "hardware/department.h"

// AMD processor department.
class Tprshop : public Department {
 public:
  Tprshop();
};

extern Tprshop* prshop;
