#pragma once

#include "hardware/department.h"

// AMD motherboard department.
class Tmbshop2 : public Department {
 public:
  Tmbshop2();
};

extern Tmbshop2* mbshop2;
