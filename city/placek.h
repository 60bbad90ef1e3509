#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Taking money from the piggy bank.
class Ttakek : public ui::Window {
 public:
  Ttakek();
  void FormCreate() override;

  // The take of the typed amount; a take done returns to the piggy bank.
  void takeClick();
  // Back to the piggy bank; the amount stays for the next time.
  void closeClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* Label1;
  platform::Label* kopilka;
  platform::Label* Label2;
  platform::Label* money;
  platform::Label* Label3;
  platform::Edit* count;
  platform::Image* take;
  platform::Label* takel;

 private:
  void leave();
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Ttakek* takek;
