#pragma once

#include "ui/chooser.h"

// The computer shop's entrance: ten departments.
class Tdevsel : public ui::Chooser {
 public:
  Tdevsel();
};

extern Tdevsel* devsel;
