#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

// The school fare of 16 roubles on every school day; the sixth unpaid day in
// a row expels the student and ends the game.
void Ttarv::check_truancy() {
  if (Car) return;
  Money = live::read_float(*menu->money);
  if (Money > 16) {
    menu->payFare = true;
    Money -= 16;
    live::write(*menu->money, Money);
    Stroll = 0;
  } else if (Stroll < 5) {
    ++Stroll;
    write_log("Прогул...");
  } else {
    show_message("Вы прогуляли много занятий! Из-за этого Вас исключили из Университета! Игра закончена!");
    write_log("Прогульщик!.. Выход из игры!");
    end_game();
  }
}
