/*
 * Declares the club entrance with its fee, which goClick charges and which the comment text on the
 * form also states.
 */
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Night-club entrance: the fee lets the player into the disco.
class Tsetka : public ui::Window {
 public:
  Tsetka();
  void FormCreate() override;

  static constexpr uint32_t kFee = 350;

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* logo;
  platform::Image* go;
  platform::Label* gol;
  platform::Label* comment;

 private:
  void goClick();
  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tsetka* setka;
