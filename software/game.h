#pragma once

#include <array>
#include <string>

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Playing the installed games: each title once per run, for mood.
class Tgames : public ui::Window {
 public:
  Tgames();
  void FormCreate() override;

  void playClick();
  bool can_play(const std::string& title) const;
  void timerTimer();
  void finish_game(std::string title);  // by value: it clears curGame, the usual caller

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  // Written only by the install window.
  platform::ListBox* games;
  platform::Image* play;
  platform::Label* playl;
  std::array<platform::Image*, 8> p{};  // p1 .. p8, p1 leftmost
  platform::Image* got;
  platform::Image* ngot;
  platform::Timer timer{750};

  int32_t playStep = 0;
  std::string curGame;
  std::array<bool, 9> canPlay{};

 private:
  // The first `lit` cells lit, the rest dark.
  void draw_cells(int lit);

  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tgames* games;
