#pragma once

#include "hardware/department.h"

// Hard disk department.
class Thshop : public Department {
 public:
  Thshop();

  // Its title label keeps the name it has always had.
  platform::Label*& Label1 = top;
};

extern Thshop* hshop;
