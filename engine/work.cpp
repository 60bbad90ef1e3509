// Hiring and quitting. The salary itself is the day step's.
#include "career/find_work.h"
#include "engine/class.h"
#include "engine/live.h"
#include "platform/text.h"
#include "screen/play.h"

void Ttarv::take_job(const std::string& title, uint32_t salary) {
  Mark = Student ? "Студент-работающий" : "Работающий";
  Office = title;
  Zp = salary;
  menu->set_work_caption(Tmenu::kAtWork);
  show_info("Поздравляем! Вы устроились на работу!");
  menu->payDay = static_cast<uint32_t>(platform::str_to_int(menu->day->caption()));
  // The day of hiring is over. On a month's last day this leaves a number past
  // the month's end, which the day step still turns into the next month.
  live::write(*menu->day, menu->payDay + 1);
  write_log("Устраивание на работу...");
}

void Ttarv::quit_job() {
  Mark = Student ? "Студент" : "Безработный";
  Office = "нет";
  Zp = 0;
  menu->set_work_caption(Tmenu::kJobless);
  show_info("Вы уволились с Вашей работы!");
  fwork->enable_offers(true);  // what the calendar has not released stays hidden
  menu->payDay = 0;
  write_log("Увольнение с работы...");
}
