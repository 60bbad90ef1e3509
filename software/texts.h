/*
 * Office-suite department: a Department fixed by its table, reached through textshop.
 */
#pragma once

#include "hardware/department.h"

// Office-suite department.
class Ttextshop : public Department {
 public:
  Ttextshop();
};

extern Ttextshop* textshop;
