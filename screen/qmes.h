#pragma once

#include "ui/buttons.h"
#include "ui/window.h"

// The exit question: yes ends the game, no returns with the clock as it was.
class Tques : public ui::Window {
 public:
  Tques();
  void FormCreate() override;

  platform::Image* fon;
  platform::Label* Label1;
  platform::Label* Label2;
  platform::Label* Label3;
  platform::Image* yes;
  platform::Image* no;
  platform::Label* yesl;
  platform::Label* nol;

 private:
  void yesClick();
  void noClick();
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tques* ques;
