#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/window.h"

// New credit: an amount of 1 to 10000 roubles, paid out at once; the debt and
// the deadline are written here and on the repayment form.
class Ttake : public ui::Window {
 public:
  Ttake();
  void FormCreate() override;

  // The amount takes digits and Backspace only; a paste with anything else is refused whole.
  void sizeKeyPress(platform::KeyPress& key);
  // The OK button is open while the amount is not empty.
  void sizeChange();
  void okClick();
  void closeClick();
  // The deadline check: built, but left off as created, so the deadline is
  // shown and not enforced.
  void btimeTimer();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* Label1;
  platform::Label* Label2;
  platform::Label* Label3;
  platform::Edit* size;
  platform::Label* Label4;
  platform::Label* Label8;
  platform::Label* Label5;
  platform::Label* Label6;
  platform::Label* Label9;
  platform::Label* srok;
  platform::Label* Label7;
  platform::Image* ok;
  platform::Label* okl;
  platform::Timer btime{100, false};

 private:
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Ttake* take;
