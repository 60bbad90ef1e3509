#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Credit repayment: the whole debt in one payment, which the money must exceed.
class Tgive : public ui::Window {
 public:
  Tgive();
  void FormCreate() override;

  void FormShow();
  void okClick();
  void closeClick();
  // The deadline has come: the repayment opens modally and cannot be closed
  // until it is paid; a failure then ends the game.
  void force_repayment();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* Label1;
  platform::Label* lab;
  platform::Label* Label2;
  platform::Label* size;
  platform::Label* Label3;
  platform::Label* srok;
  platform::Image* ok;
  platform::Label* okl;
  bool forced = false;

 private:
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tgive* give;
