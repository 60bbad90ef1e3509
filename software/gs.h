#pragma once

#include "hardware/department.h"

// Game department: two columns of games at one price, and a game that only
// Alt+T brings out.
class Tgameshop : public Department {
 public:
  Tgameshop();
  void FormKeyDown(const platform::KeyEvent& e);

  platform::Label* Label1;  // the one price of every game
};

extern Tgameshop* gameshop;
