#include "engine/class.h"
#include "engine/live.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "screen/play.h"

// The daily risk of a car owner: seeded anew from the current second at every
// roll, so the outcome depends on that second only.
void Ttarv::car_accident() {
  platform::Random& random = platform::random();
  random.seed(static_cast<uint32_t>(platform::clock().now_ms() / 1000));
  const uint32_t roll = random.below(0x80000000u) % 30000;
  if (roll <= 29950) return;
  Health = live::read_int(*menu->hp);
  if (Health > 20) {
    Health -= 20;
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
