#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Bank lobby: a new credit or the repayment of the one outstanding, never both.
class Tbank : public ui::Window {
 public:
  Tbank();
  void FormCreate() override;

  void FormShow();
  void takeaClick();
  void giveaClick();
  void exitClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* Label1;
  platform::Image* takea;
  platform::Label* takel;
  platform::Image* givea;
  platform::Label* givel;
  platform::Image* exit;
  platform::Label* exitl;

 private:
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tbank* bank;
