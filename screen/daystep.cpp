// One tick of the day timer is one game day.
#include <array>
#include <string_view>

#include "city/san.h"
#include "engine/class.h"
#include "engine/live.h"
#include "platform/text.h"
#include "screen/play.h"

namespace {

// The academic year, from September.
struct MonthInfo {
  std::string_view name;
  int32_t roll_over;  // the day number that turns the month: its length + 1
};
constexpr std::array<MonthInfo, 12> kMonths = {{
    {"Сентябрь", 31},
    {"Октябрь", 32},
    {"Ноябрь", 31},
    {"Декабрь", 32},
    {"Январь", 32},
    {"Февраль", 30},
    {"Март", 32},
    {"Апрель", 31},
    {"Май", 32},
    {"Июнь", 31},
    {"Июль", 32},
    {"Август", 32},
}};
constexpr std::array<std::string_view, 7> kWeekdays = {"Среда",       "Четверг",     "Пятница", "Суббота",
                                                       "Воскресенье", "Понедельник", "Вторник"};

// Other writers move the date captions without the day step's indices (a hire
// moves the day on, a sanatorium stay the month), so every lookup wraps.
int32_t wrap(int32_t index, int32_t size) { return ((index % size) + size) % size; }

// The roll-over number of a month caption; 0 for a caption that is no month.
int32_t roll_over_of(const std::string& month) {
  for (const auto& m : kMonths)
    if (month == m.name) return m.roll_over;
  return 0;
}

// A roll-over number that no month has (a broken or cut-short data file) is
// replaced on the next ordinary step; it never turns the month.
bool is_roll_over(int32_t mday) {
  for (const auto& m : kMonths)
    if (mday == m.roll_over) return true;
  return false;
}

// Every month of employment pays once: on the step to the pay day, or on the
// step that turns the month for a pay day of 1 (that step writes "1") and for
// one the month does not reach (the 31st in February). 0 is jobless.
bool salary_due(uint32_t pay_day, uint32_t new_day, bool turns_month) {
  if (pay_day == 0) return false;
  if (turns_month) return pay_day == 1 || pay_day >= new_day;
  return pay_day == new_day && pay_day != 1;
}

// The index of a month caption; -1 for a caption that is no month.
int32_t month_index(const std::string& month) {
  for (size_t i = 0; i < kMonths.size(); ++i)
    if (month == kMonths[i].name) return static_cast<int32_t>(i);
  return -1;
}

void next_weekday(Tmenu& screen) {
  tarv->Nday += 1;
  screen.dow->set_caption(std::string(kWeekdays[static_cast<size_t>(wrap(tarv->Nday, 7))]));
  if (screen.dow->caption() == "Вторник") tarv->Nday = -1;
}

}  // namespace

void Tmenu::ttimeTimer() {
  const std::string old_month = month->caption();
  const uint32_t new_day = static_cast<uint32_t>(platform::str_to_int(day->caption())) + 1;
  const int32_t year_number = platform::str_to_int(year->caption());
  tarv->Student = year_number < 2011;
  if (tarv->Car) tarv->car_accident();
  live::write(*day, new_day);
  // A day number that has passed the month's end (after a hire on its last
  // day) turns the month just as the end itself does.
  const bool turns_month = is_roll_over(tarv->Mday) && static_cast<int64_t>(new_day) >= tarv->Mday;

  if (salary_due(payDay, new_day, turns_month)) {
    tarv->add_money(tarv->Zp);
    tarv->show_message("Получена зарплата в размере " + platform::uint_to_str(tarv->Zp) + " рублей.");
  }
  const std::string old_weekday = dow->caption();
  if (payFare && old_weekday != "Суббота" && old_weekday != "Пятница" && old_month != "Июль" && old_month != "Август")
    tarv->check_truancy();

  if (!turns_month) {
    next_weekday(*this);
    if (month->caption() == "Январь") {
      if (!newYearDone) {
        live::write(*year, static_cast<uint32_t>(year_number) + 1);
        newYearDone = true;
        tarv->SanInThisYear = false;
        sanatory->go->set_enabled(true);
        sanatory->gol->set_enabled(true);
      }
    } else {
      newYearDone = false;
    }
    if (month->caption() == "Август") tarv->Nmonth = -1;
    if (const int32_t roll_over = roll_over_of(month->caption())) tarv->Mday = roll_over;
    return;
  }

  next_weekday(*this);
  tarv->Nmonth = wrap(tarv->Nmonth + 1, 12);
  month->set_caption(std::string(kMonths[static_cast<size_t>(tarv->Nmonth)].name));
  check_study_year();
  tarv->Doc = false;
  day->set_caption("1");
  tarv->Money = Ttarv::money_plus(live::read_int(*money), tarv->St);
  live::write(*money, tarv->Money);
  tarv->pay_rent();
}

void Tmenu::skip_month() {
  const uint32_t day_number = live::read_int(*day);
  const std::string old_month = month->caption();
  const int32_t shown = month_index(old_month);
  const int32_t next = wrap((shown >= 0 ? shown : tarv->Nmonth) + 1, 12);
  const MonthInfo& to = kMonths[static_cast<size_t>(next)];
  // Counting from the index the next month end turns to the month after this
  // one, and the roll-over day is the new month's, so the 29th to 31st of a
  // longer month still reach its end.
  tarv->Nmonth = next;
  tarv->Mday = to.roll_over;
  const uint32_t last_day = static_cast<uint32_t>(to.roll_over - 1);
  live::write(*day, day_number < last_day ? day_number : last_day);
  month->set_caption(std::string(to.name));
  // The year turns on the way into January, and on the way out of a January
  // whose first ordinary day has not come yet; either way the day step must
  // not turn it again this January.
  if (to.name == "Январь" || (old_month == "Январь" && !newYearDone)) {
    live::write(*year, static_cast<uint32_t>(platform::str_to_int(year->caption())) + 1);
    newYearDone = true;
  }
}

int64_t Tmenu::date_order(int32_t year, const std::string& month, int32_t day) {
  const int32_t index = month_index(month);  // September is 0
  if (index < 0) return -1;
  const int32_t calendar_month = (index + 8) % 12 + 1;
  return (static_cast<int64_t>(year) * 100 + calendar_month) * 100 + day;
}
