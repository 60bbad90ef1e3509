// The sanatorium's stay: a month away, paid once a year.
#include "city/san.h"
#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

namespace {
constexpr uint32_t kStayPrice = 1200;
constexpr uint32_t kStayXp = 10;
constexpr uint32_t kFullHealth = 100;
}  // namespace

void Ttarv::go_sanatorium() {
  write_log("Вызвана функция санатория...");
  pause_game();
  live::read_int(*menu->day);  // an unreadable date stops the trip before it is paid
  if (!pay(kStayPrice)) {
    show_info("У Вас недостаточно денег для поездки в санаторий!");
    return;
  }
  menu->skip_month();
  Health = kFullHealth;
  live::write(*menu->hp, Health);
  Fun = MaxFun;
  live::write(*menu->funny, Fun);
  menu->show_mood();
  SanInThisYear = true;
  sanatory->go->set_enabled(false);
  sanatory->gol->set_enabled(false);
  add_xp(kStayXp);
  show_message("Поздравляем! Вы прошли полный курс лечения в санаториe, теперь Ваше здоровье в отличной форме!");
  // The month away has passed: the clock runs again, in the city too, until
  // the next place stops it.
  resume_game();
}
