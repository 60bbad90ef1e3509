#include "engine/class.h"
#include "engine/live.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "screen/play.h"

namespace {
constexpr uint32_t kRollRange = 30000;
constexpr uint32_t kSafeRolls = 29950;  // a roll above it is an accident
constexpr uint32_t kInjury = 20;        // health lost; at or below it, fatal
}  // namespace

// The daily risk of a car owner: seeded anew from the current second at every
// roll, so the outcome depends on that second only.
void Ttarv::car_accident() {
  platform::Random& random = platform::random();
  random.seed(static_cast<uint32_t>(platform::clock().now_ms() / 1000));
  const uint32_t roll = random.below(0x80000000u) % kRollRange;
  if (roll <= kSafeRolls) return;
  Health = live::read_int(*menu->hp);
  if (Health > kInjury) {
    Health -= kInjury;
    live::write(*menu->hp, Health);
    show_message("Сегодня Вы попали в автомобильную аварию и были ранены! Рекомендуется пройти курс лечения.");
    write_log("Ранен в аварии...");
  } else {
    show_message(
        "В сегодняшней автомобильной аварии Вы были смертельно ранены и скоропостижно скончались! Игра закончена.");
    write_log("Погиб в аварии...");
    end_game();
  }
}
