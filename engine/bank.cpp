// The bank's credit: the state side of the bank's windows.
#include <array>

#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

namespace {
const std::array<const char*, 12> kMonthNames = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                                 "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
constexpr size_t kDeadlineMonthsOn = 5;
}  // namespace

uint32_t Ttarv::credit_debt(uint32_t amount) { return amount + amount / 100 * 30; }

std::string Ttarv::credit_deadline_month(const std::string& month) {
  for (size_t i = 0; i < kMonthNames.size(); ++i)
    if (month == kMonthNames[i]) return kMonthNames[(i + kDeadlineMonthsOn) % kMonthNames.size()];
  return "";
}

bool Ttarv::take_credit(uint32_t amount, const std::string& deadline_month, uint32_t deadline_day) {
  // Every writer of the money keeps field and caption together, so the field
  // is current here.
  if (!money_has_room(Money, amount)) return false;
  Money += amount;
  live::write(*menu->money, Money);
  Bmonth = deadline_month;
  Bday = deadline_day;
  Duty = true;
  Dolg = credit_debt(amount);  // set, not added: one credit at a time
  return true;
}

bool Ttarv::repay_credit() {
  const uint32_t m = live::read_float(*menu->money);
  if (Dolg >= m) return false;  // the payment rule: at least one rouble stays
  Money = m - Dolg;
  live::write(*menu->money, Money);
  Dolg = 0;
  Duty = false;
  Bmonth = "";
  Bday = 0;
  return true;
}
