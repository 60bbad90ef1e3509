#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Installed-programs summary: one line per slot, which the install window
// writes ("нет" when empty), and the way to the games.
class Tssoft : public ui::Window {
 public:
  Tssoft();
  void FormCreate() override;

  void gameClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* Label1;
  platform::Label* os;
  platform::Label* Label2;
  platform::Label* kompilerc;
  platform::Label* Label6;
  platform::Label* kompilerp;
  platform::Label* Label7;
  platform::Label* kompilerphp;
  platform::Label* Label3;
  platform::Label* office;
  platform::Label* Label4;
  platform::Label* Label5;
  platform::Image* game;
  platform::Label* gamel;

 private:
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tssoft* ssoft;
