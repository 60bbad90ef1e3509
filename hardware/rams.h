/*
 * Declares the memory department, a Department built from its own table.
 */
#pragma once

#include "hardware/department.h"

// Memory department.
class Trshop : public Department {
 public:
  Trshop();
};

extern Trshop* rshop;
