#pragma once

#include "hardware/department.h"

// Intel motherboard department.
class Tmbshop : public Department {
 public:
  Tmbshop();
};

extern Tmbshop* mbshop;
