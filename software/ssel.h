#pragma once

#include "ui/chooser.h"

// The software shop's entrance: four departments.
class Tsoftsel : public ui::Chooser {
 public:
  Tsoftsel();
};

extern Tsoftsel* softsel;
