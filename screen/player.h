/*
 * Declares the registration window: its title, three edit fields, two image buttons with captions,
 * and the click handlers that the constructor binds to them.
 */
#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// New-character registration: name, surname and nick, all three required.
class Tinit : public ui::Window {
 public:
  Tinit();
  void FormCreate() override;

  platform::Label* Label1;
  platform::Edit* name;
  platform::Edit* sname;
  platform::Edit* nick;
  platform::Image* back;
  platform::Label* backl;
  platform::Image* next;
  platform::Label* nextl;

 private:
  void nextClick();
  void backClick();
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tinit* init;
