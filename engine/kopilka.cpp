// The piggy bank: money set aside from the cash, with no interest and no limit.
#include <limits>

#include "engine/class.h"
#include "engine/live.h"
#include "platform/error.h"
#include "screen/play.h"

namespace {
// A sum past the largest count of roubles would wrap round to a small one.
void check_piggy_room(uint32_t held, uint32_t n) {
  if (n > std::numeric_limits<uint32_t>::max() - held) throw platform::Error("сумма больше 4294967295");
}
}  // namespace

bool Ttarv::put_to_kopilka(uint32_t n) {
  Money = live::read_int(*menu->money);
  if (n >= Money) {
    show_info("Вы не можете положить такую сумму в копилку!");
    return false;
  }
  check_piggy_room(Kopilka, n);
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
  // Cash past the most money could no longer be read back by the month turn.
  if (!money_has_room(Money, n)) throw platform::Error("сумма больше 2147483647");
  Kopilka -= n;
  Money += n;
  live::write(*menu->money, Money);
  add_xp(5);
  write_log("Взяты деньги из копилки...");
  return true;
}
