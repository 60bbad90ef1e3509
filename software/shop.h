#pragma once

#include "hardware/department.h"

// The software shop's departments that are only a table, in the order they
// are created; the game department (software/gs.h) adds its own controls.
extern Department* osshop;    // operating systems
extern Department* textshop;  // office suites
extern Department* kshop;     // compilers

extern const Department::Table kOsshop, kTextshop, kKshop;
