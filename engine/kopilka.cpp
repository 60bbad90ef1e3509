// The piggy bank: money set aside from the cash, with no interest and no limit.
#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

bool Ttarv::put_to_kopilka(uint32_t n) {
  Money = live::read_int(*menu->money);
  if (n >= Money) {
    show_info("Вы не можете положить такую сумму в копилку!");
    return false;
  }
  Kopilka += n;
  Money -= n;
  live::write(*menu->money, Money);
  add_xp(5);
  write_log("Положил деньги в копилку...");
  return true;
}

bool Ttarv::take_from_kopilka(uint32_t n) {
  if (n > Kopilka) {
    show_info("В копилке нет такой суммы!");
    return false;
  }
  Kopilka -= n;
  Money += n;
  live::write(*menu->money, Money);
  add_xp(5);
  write_log("Взяты деньги из копилки...");
  return true;
}
