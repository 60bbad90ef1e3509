// The shared actions through which every window changes the game.
#include "engine/class.h"
#include "engine/live.h"
#include "platform/application.h"
#include "screen/af.h"
#include "screen/imes.h"
#include "screen/play.h"

bool Ttarv::money_has_room(uint32_t money, uint32_t n) { return money <= kMostMoney && n <= kMostMoney - money; }

uint32_t Ttarv::money_plus(uint32_t money, uint32_t n) {
  if (money >= kMostMoney) return money;
  return n <= kMostMoney - money ? money + n : kMostMoney;
}

void Ttarv::add_money(uint32_t n) {
  Money = live::read_float(*menu->money);
  Money = money_plus(Money, n);
  live::write(*menu->money, Money);
  write_log("Добавление денег...");
}

void Ttarv::add_fun(uint32_t n) {
  Fun = live::read_int(*menu->funny);
  // As an unsigned test, so a mood above the cap comes down to it.
  Fun = Fun >= MaxFun - n ? MaxFun : Fun + n;
  live::write(*menu->funny, Fun);
  menu->show_mood();
  write_log("Добавление настроения...");
}

void Ttarv::rem_fun(uint32_t n) {
  write_log("Отнимание настроения...");
  Fun = live::read_int(*menu->funny);
  if (n >= Fun) {
    mes->fatal = true;
    show_message("Ваше настроение достигло самого низкого уровня! Для Вас игра закончена!");
    return;
  }
  Fun -= n;
  live::write(*menu->funny, Fun);
}

bool Ttarv::pay(uint32_t price) {
  Money = live::read_float(*menu->money);
  if (price < Money) {
    Money -= price;
    live::write(*menu->money, Money);
    return true;
  }
  if (OnGame)
    show_message("Ваших денег недостаточно!");
  else
    show_info("Ваших денег недостаточно!");
  return false;
}

void Ttarv::add_xp(uint32_t n) {
  Xp = live::read_float(*menu->xp);
  Xp += n;
  live::write(*menu->xp, Xp);
  write_log("Добавление опыта...");
}

void Ttarv::pause_game() {
  menu->stop_timers();
  // Away from the main screen a game message box must not start the clock
  // again when it closes (after a stay the clock ran on in the city).
  if (!menu->visible()) OnGame = false;
}
void Ttarv::resume_game() { menu->start_timers(); }

void Ttarv::end_game() {
  menu->quitting = true;
  write_log("Завершение игры, как terminate()");
  write_log("/////////////////////////////////");
  platform::app().terminate();
}

void Ttarv::add_to_afisha(const std::string& line) {
  write_log("Добавлена запись в афишу...");
  if (afisha->list->index_of(line) < 0) afisha->list->add(line);
}
