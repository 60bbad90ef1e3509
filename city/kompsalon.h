#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Computer club: three kinds of games for a fixed price; two of them also
// teach a little.
class Tksalon : public ui::Window {
 public:
  Tksalon();
  void FormCreate() override;
  void FormShow();

  struct Game {
    const char* name;  // its button's; the caption label adds "l"
    const char* caption;
    const char* hint;
    uint32_t mood;       // at most up to the flat's cap
    uint32_t education;  // sub-points
    const char* raised;
    const char* capped;
  };
  static constexpr uint32_t kPrice = 100;
  static const std::array<Game, 3> kGames;  // top to bottom
  static constexpr char kNoMoney[] = "У Вас недостаточно денег для игры в салоне!";

  void shootClick();
  void strategClick();
  void rpgClick();
  void closeClick();
  void reset_buttons();

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Image* shoot;
  platform::Label* shootl;
  platform::Image* strateg;
  platform::Label* strategl;
  platform::Image* rpg;
  platform::Label* rpgl;
  platform::Label* change;

 private:
  void play(const Game& game);
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tksalon* ksalon;
