#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

namespace {
constexpr uint32_t kFare = 16;
constexpr uint32_t kForgivenDays = 5;  // missed in a row; the next one expels
}  // namespace

// The school fare on every school day; the sixth unpaid day in a row expels
// the student and ends the game.
void Ttarv::check_truancy() {
  if (Car) return;
  Money = live::read_float(*menu->money);
  if (Money > kFare) {
    menu->payFare = true;
    Money -= kFare;
    live::write(*menu->money, Money);
    Stroll = 0;
  } else if (Stroll < kForgivenDays) {
    ++Stroll;
    write_log("Прогул...");
  } else {
    show_message("Вы прогуляли много занятий! Из-за этого Вас исключили из Университета! Игра закончена!");
    write_log("Прогульщик!.. Выход из игры!");
    end_game();
  }
}
