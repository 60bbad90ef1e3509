#pragma once

#include "hardware/department.h"

// The computer shop's ten departments, in the order they are created: each is
// a Department built from its own table below.
extern Department* mbshop;   // Intel motherboards
extern Department* mbshop2;  // AMD motherboards
extern Department* prshop;   // AMD processors
extern Department* prshop2;  // Intel processors
extern Department* rshop;    // memory
extern Department* vshop;    // NVidia video cards
extern Department* vshop2;   // ATI video cards
extern Department* hshop;    // hard disks
extern Department* mdshop;   // modems
extern Department* mnshop;   // LCD monitors

extern const Department::Table kMbshop, kMbshop2, kPrshop, kPrshop2, kRshop, kVshop, kVshop2, kHshop, kMdshop, kMnshop;
