#pragma once

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Car market: the driving school and the car purchase, open from 2007.
class Tavpath : public ui::Window {
 public:
  Tavpath();
  void FormCreate() override;

  static constexpr int kOpeningYear = 2007;

  // What the market offers, by the year on the main screen and the licence.
  void market_rule();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Image* can;
  platform::Label* canl;
  platform::Image* car;
  platform::Label* carl;
  platform::Label* a;

 private:
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tavpath* avpath;
