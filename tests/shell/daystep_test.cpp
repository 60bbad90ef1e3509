// One tick of the day timer: the calendar, the salary, the school fare, the
// month change with stipend and rent, the new year.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "city/san.h"
#include "platform/application.h"
#include "tests/shell/shell_fixture.h"

namespace shell {
namespace {

constexpr char kRentPaid[] = "Оплата за квартиру прошла успешно!";
constexpr char kSalary[] = "Получена зарплата в размере 1000 рублей.";
constexpr long kStipend = 350;
constexpr long kRent = 800;  // the dormitory's
constexpr long kFare = 16;

// The name after this one in a list that goes round.
std::string next_of(const Texts& names, const std::string& name) {
  const auto at = std::find(names.begin(), names.end(), name);
  if (at == names.end()) return "not a name: " + name;
  return names[static_cast<size_t>(at - names.begin() + 1) % names.size()];
}

class DayTest : public ShellTest {
 protected:
  void SetUp() override { enter_main_screen(); }
};

// A whole year of ticks from the day the game starts: every day, weekday, month
// turn, new year, school fare, salary, stipend and rent as the player sees them.
TEST_F(DayTest, AYearFromTheFirstDay) {
  const std::vector<int> kMonthLengths = {30, 31, 30, 31, 31, 29, 31, 30, 31, 30, 31, 31};  // from September
  expect_date({"2", "Среда", "Сентябрь", "2006"});
  menu->money->set_caption("1000000");
  tarv->Zp = 1000;
  menu->payDay = 31;  // paid on the step to day 31, or on the month turn when the month is shorter
  sanatory->go->set_enabled(false);
  sanatory->gol->set_enabled(false);
  tarv->SanInThisYear = true;

  std::vector<int> lengths;
  bool new_year_seen = false;
  for (int step = 0; step < 366 && !::testing::Test::HasFailure(); ++step) {
    const int day = std::stoi(menu->day->caption());
    const std::string dow = menu->dow->caption(), month = menu->month->caption(), year = menu->year->caption();
    const long money = std::stol(menu->money->caption());
    SCOPED_TRACE("the step from " + std::to_string(day) + " " + dow + " " + month + " " + year);

    const Texts messages = live_a_day();

    Texts expected_messages;
    long expected_money = money;
    const bool month_turned = menu->day->caption() == "1";
    if (day + 1 == 31 || (month_turned && day + 1 < 31)) {
      expected_messages.push_back(kSalary);
      expected_money += 1000;
    }
    if (dow != "Пятница" && dow != "Суббота" && month != "Июль" && month != "Август") expected_money -= kFare;
    if (month_turned) {
      lengths.push_back(day);
      EXPECT_EQ(menu->month->caption(), next_of(kMonths, month));
      expected_messages.push_back(kRentPaid);
      expected_money += kStipend - kRent;
    } else {
      EXPECT_EQ(menu->day->caption(), std::to_string(day + 1));
      EXPECT_EQ(menu->month->caption(), month);
    }
    EXPECT_EQ(menu->dow->caption(), next_of(kWeekdays, dow));
    EXPECT_EQ(messages, expected_messages);
    EXPECT_EQ(std::stol(menu->money->caption()), expected_money);

    // The year turns on the second of January, once, and reopens the sanatorium.
    const bool new_year = menu->month->caption() == "Январь" && menu->day->caption() == "2";
    EXPECT_EQ(menu->year->caption(), new_year ? std::to_string(std::stoi(year) + 1) : year);
    new_year_seen = new_year_seen || new_year;
    EXPECT_EQ(sanatory->go->enabled(), new_year_seen);
    EXPECT_EQ(sanatory->gol->enabled(), new_year_seen);
    EXPECT_EQ(tarv->SanInThisYear, !new_year_seen);
  }
  EXPECT_EQ(lengths, kMonthLengths);
  expect_date({"2", "Пятница", "Сентябрь", "2007"});
}

struct PayDayCase {
  const char* name;
  uint32_t pay_day;
  Texts paid_on;
};
void PrintTo(const PayDayCase& row, std::ostream* os) { *os << row.name; }

const PayDayCase kPayDayCases[] = {
    {"PaidOnEveryStepToThatDay", 5, {"5 Сентябрь", "5 Октябрь"}},
    {"DayOneOnTheStepThatWritesIt", 1, {"1 Октябрь"}},
};

using PayDayTest = ShellTableTest<PayDayCase>;

TEST_P(PayDayTest, SalaryOverFiveWeeks) {
  const PayDayCase& c = GetParam();
  enter_main_screen();
  tarv->Zp = 1000;
  menu->payDay = c.pay_day;
  Texts paid_on;
  for (int step = 0; step < 35; ++step) {
    const Texts messages = live_a_day();
    if (std::count(messages.begin(), messages.end(), kSalary))
      paid_on.push_back(menu->day->caption() + " " + menu->month->caption());
  }
  EXPECT_EQ(paid_on, c.paid_on);
}

INSTANTIATE_TEST_SUITE_P(PayDay, PayDayTest, ::testing::ValuesIn(kPayDayCases), row_name<PayDayCase>);

// The salary stops at 2147483647, the most the month turn can read back; the
// step is from Friday the 4th of September, so no school fare mixes in.
struct SalaryCapCase {
  const char* name;
  const char* money;
  uint32_t salary;
  const char* money_after;
};
void PrintTo(const SalaryCapCase& row, std::ostream* os) { *os << row.name; }

const SalaryCapCase kSalaryCapCases[] = {
    {"ReachesTheMostMoney", "2147482647", 1000, "2147483647"},
    {"StopsAtTheMostMoney", "2147482648", 1000, "2147483647"},
    {"AHugeSalaryOnAFullPurse", "2147483647", 4294967295u, "2147483647"},
};

using SalaryCapTest = ShellTableTest<SalaryCapCase>;

TEST_P(SalaryCapTest, TheSalaryStopsAtTheMostMoney) {
  const SalaryCapCase& c = GetParam();
  enter_main_screen();
  live_until("4", "Сентябрь");
  ASSERT_EQ(menu->dow->caption(), "Пятница");
  menu->payDay = 5;
  tarv->Zp = c.salary;
  menu->money->set_caption(c.money);
  EXPECT_EQ(live_a_day(), Texts{"Получена зарплата в размере " + std::to_string(c.salary) + " рублей."});
  EXPECT_EQ(menu->money->caption(), c.money_after);
  EXPECT_EQ(std::to_string(tarv->Money), c.money_after);
}

INSTANTIATE_TEST_SUITE_P(PayDay, SalaryCapTest, ::testing::ValuesIn(kSalaryCapCases), row_name<SalaryCapCase>);

// A data file whose roll-over day is no month's: the calendar goes on as if it
// had been right.
struct StrayRollOverCase {
  const char* name;
  const char* mday;  // left out of the data file when null: the load stops there
};
void PrintTo(const StrayRollOverCase& row, std::ostream* os) { *os << row.name; }

const StrayRollOverCase kStrayRollOverCases[] = {
    {"Zero", "0"},
    {"LeftOut", nullptr},
    {"ADayInsideTheMonth", "3"},
};

using StrayRollOverTest = ShellTableTest<StrayRollOverCase>;

TEST_P(StrayRollOverTest, TurnsNoMonthEarlyAndThenMonthsAreNormal) {
  const StrayRollOverCase& c = GetParam();
  if (c.mday)
    config.set("Mday", c.mday);
  else
    config.remove("Mday");
  config.set("Money", "1000000");
  enter_main_screen();
  EXPECT_EQ(errors.size(), c.mday ? 0u : 1u);
  for (const char* day : {"3", "4", "5"}) {
    EXPECT_EQ(live_a_day(), Texts{});  // no stipend, no rent
    EXPECT_EQ(menu->day->caption() + " " + menu->month->caption(), std::string(day) + " Сентябрь");
  }
  EXPECT_EQ(month_ends(60), (Texts{"30 Сентябрь", "31 Октябрь"}));
}

INSTANTIATE_TEST_SUITE_P(Calendar, StrayRollOverTest, ::testing::ValuesIn(kStrayRollOverCases),
                         row_name<StrayRollOverCase>);

TEST_F(DayTest, AMissedFareIsCountedAndAPaidOneClearsTheCount) {
  menu->money->set_caption("16");
  clock.advance(kDay);  // Wednesday
  EXPECT_EQ(menu->money->caption(), "16");
  EXPECT_EQ(tarv->Stroll, 1u);
  EXPECT_EQ(last_events(1), Texts{"Прогул..."});

  menu->money->set_caption("17");
  clock.advance(kDay);  // Thursday
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(tarv->Stroll, 0u);
}

TEST_F(DayTest, TheSixthMissedSchoolDayExpels) {
  tarv->Stroll = 5;
  menu->money->set_caption("10");
  expect_message("Вы прогуляли много занятий! Из-за этого Вас исключили из Университета! Игра закончена!");
  clock.advance(kDay);
  EXPECT_TRUE(platform::app().terminated());
  EXPECT_EQ(last_events(3), (Texts{"Прогульщик!.. Выход из игры!", game_end_lines()[0], game_end_lines()[1]}));
}

TEST_F(DayTest, ACarSparesTheFare) {
  tarv->Car = true;
  tarv->Stroll = 3;
  script_roll(0);
  menu->money->set_caption("10");
  clock.advance(kDay);
  EXPECT_EQ(menu->money->caption(), "10");
  EXPECT_EQ(tarv->Stroll, 3u);
  menu->money->set_caption("5000");
  clock.advance(kDay);
  EXPECT_EQ(menu->money->caption(), "5000");
}

TEST_F(DayTest, StudentUntil2011) {
  for (const auto& [year, student] : {std::pair{"2010", true}, std::pair{"2011", false}}) {
    menu->year->set_caption(year);
    tarv->Student = !student;
    clock.advance(kDay);
    EXPECT_EQ(tarv->Student, student) << year;
  }
}

// Other windows move the date captions without the step's indices.
TEST_F(DayTest, ADayPastTheMonthsEndStillTurnsTheMonth) {
  live_until("30", "Сентябрь");
  menu->day->set_caption("31");  // what a hire on the 30th leaves
  EXPECT_EQ(live_a_day(), Texts{kRentPaid});
  EXPECT_EQ(menu->day->caption() + " " + menu->month->caption(), "1 Октябрь");
  EXPECT_EQ(month_ends(32), Texts{"31 Октябрь"});
}

TEST_F(DayTest, AMonthIndexPastAugustWrapsToSeptember) {
  live_until("30", "Сентябрь");
  tarv->Nmonth = 11;  // a sanatorium stay moved the month on without the index
  EXPECT_EQ(live_a_day(), Texts{kRentPaid});
  EXPECT_EQ(menu->day->caption() + " " + menu->month->caption(), "1 Сентябрь");
}

TEST_F(DayTest, AWeekdayIndexOutOfRangeStillShowsAWeekday) {
  for (int32_t index : {9, 100, -9}) {
    tarv->Nday = index;
    clock.advance(kDay);
    EXPECT_NE(std::find(kWeekdays.begin(), kWeekdays.end(), menu->dow->caption()), kWeekdays.end())
        << index << ": " << menu->dow->caption();
  }
}

}  // namespace
}  // namespace shell
