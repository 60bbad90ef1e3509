#pragma once

#include "ui/buttons.h"
#include "ui/window.h"

// The character sheet: who the player is, and the way to the skills and the piggy bank.
class Tperson : public ui::Window {
 public:
  Tperson();
  void FormCreate() override;

  platform::Label* top;
  platform::Label* close;
  platform::Label* sname;
  platform::Label* name;
  platform::Label* Label1;
  platform::Label* nick;
  platform::Image* skill;
  platform::Label* skilll;
  platform::Image* askill;
  platform::Label* askilll;
  platform::Label* askillll;
  platform::Image* kopilka;
  platform::Label* kopilkal;

 private:
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tperson* person;
