#pragma once

#include <array>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Estate agency: a move to any of the four flat types but the one the player
// lives in, for its full price.
class Thome : public ui::Window {
 public:
  Thome();
  void FormCreate() override;

  // Every offer open but the player's own flat.
  void refresh_offers();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Image* h1;
  platform::Label* h1l;
  platform::Image* h2;
  platform::Label* h2l;
  platform::Image* h3;
  platform::Label* h3l;
  platform::Image* h4;
  platform::Label* h4l;

  // The offers in the order of the flat types.
  std::array<platform::Image*, 4> offers{};
  std::array<platform::Label*, 4> offer_captions{};

 private:
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Thome* home;
