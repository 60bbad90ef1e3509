/*
 * Declares the modem department, a Department built from its own table.
 */
#pragma once

#include "hardware/department.h"

// Modem department.
class Tmdshop : public Department {
 public:
  Tmdshop();
};

extern Tmdshop* mdshop;
