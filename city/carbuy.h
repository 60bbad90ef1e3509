/*
 * Declares the purchase window. Its price, mood and experience constants are what buyClick charges
 * and grants, and the buy button and its caption are public so they can be switched off.
 */
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Car purchase: one car per run, for a licence holder.
class Tcbuy : public ui::Window {
 public:
  Tcbuy();
  void FormCreate() override;

  static constexpr uint32_t kCarPrice = 13000;
  static constexpr uint32_t kCarFun = 10;
  static constexpr uint32_t kCarXp = 150;

  void buyClick();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* Label1;
  platform::Label* Label2;
  platform::Label* Label3;
  platform::Image* buy;
  platform::Label* buyl;

 private:
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tcbuy* cbuy;
