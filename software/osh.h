/*
 * Declares the operating-system department, built only from its table.
 */
#pragma once

#include "hardware/department.h"

// Operating-system department.
class Tosshop : public Department {
 public:
  Tosshop();
};

extern Tosshop* osshop;
