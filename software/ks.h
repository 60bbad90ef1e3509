/*
 * Declares the compiler department, built only from its table.
 */
#pragma once

#include "hardware/department.h"

// Compiler department.
class Tkshop : public Department {
 public:
  Tkshop();
};

extern Tkshop* kshop;
