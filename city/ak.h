#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Putting money into the piggy bank.
class Taddk : public ui::Window {
 public:
  Taddk();
  void FormCreate() override;

  // The put of the typed amount; a put done returns to the piggy bank.
  void addClick();
  // Back to the piggy bank; the amount starts again from "0".
  void closeClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* lla;
  platform::Label* kopilka;
  platform::Label* Label2;
  platform::Label* money;
  platform::Label* Label1;
  platform::Edit* count;
  platform::Image* add;
  platform::Label* addl;

 private:
  void leave();
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Taddk* addk;
