// One tick of the day timer: the calendar, the salary, the school fare, the
// month change with stipend and rent, the new year.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "city/san.h"
#include "platform/application.h"
#include "tests/shell/shell_fixture.h"

namespace shell {
namespace {

constexpr char kRentPaid[] = "Оплата за квартиру прошла успешно!";
constexpr char kSalary[] = "Получена зарплата в размере 1000 рублей.";

// From 5000 roubles, a salary of 1000, a stipend of 350 and the dormitory's
// rent of 800; the fare is 16.
struct DayCase {
  const char* name;
  Date from;
  Date to;
  const char* money_after;
  Texts messages = {};
  uint32_t pay_day = 0;
};
void PrintTo(const DayCase& row, std::ostream* os) { *os << row.name; }

const DayCase kDayCases[] = {
    {"SeptemberEndTurnsToOctoberWithStipendAndRent",
     {"30", "Вторник", "Сентябрь", "2006"},
     {"1", "Среда", "Октябрь", "2006"},
     "4534",
     {kRentPaid}},
    {"FebruaryEndsAfterThe29th",
     {"29", "Суббота", "Февраль", "2007"},
     {"1", "Воскресенье", "Март", "2007"},
     "4550",
     {kRentPaid}},
    {"February28IsFollowedBy29", {"28", "Среда", "Февраль", "2007"}, {"29", "Четверг", "Февраль", "2007"}, "4984"},
    {"TuesdayIsFollowedByWednesday", {"10", "Вторник", "Октябрь", "2006"}, {"11", "Среда", "Октябрь", "2006"}, "4984"},
    {"PayDayPaysTheSalary",
     {"4", "Пятница", "Сентябрь", "2006"},
     {"5", "Суббота", "Сентябрь", "2006"},
     "6000",
     {kSalary},
     5},
    {"PayDay31IsPaidOnTheStepThatTurnsSeptember",
     {"30", "Пятница", "Сентябрь", "2006"},
     {"1", "Суббота", "Октябрь", "2006"},
     "5550",
     {kSalary, kRentPaid},
     31},
    // The fare is due after every weekday but Friday and Saturday, outside July and August.
    {"FareAfterWednesday", {"10", "Среда", "Сентябрь", "2006"}, {"11", "Четверг", "Сентябрь", "2006"}, "4984"},
    {"FareAfterThursday", {"10", "Четверг", "Сентябрь", "2006"}, {"11", "Пятница", "Сентябрь", "2006"}, "4984"},
    {"NoFareAfterFriday", {"10", "Пятница", "Сентябрь", "2006"}, {"11", "Суббота", "Сентябрь", "2006"}, "5000"},
    {"NoFareAfterSaturday", {"10", "Суббота", "Сентябрь", "2006"}, {"11", "Воскресенье", "Сентябрь", "2006"}, "5000"},
    {"FareAfterSunday", {"10", "Воскресенье", "Сентябрь", "2006"}, {"11", "Понедельник", "Сентябрь", "2006"}, "4984"},
    {"FareAfterMonday", {"10", "Понедельник", "Сентябрь", "2006"}, {"11", "Вторник", "Сентябрь", "2006"}, "4984"},
    {"NoFareInJuly", {"10", "Среда", "Июль", "2007"}, {"11", "Четверг", "Июль", "2007"}, "5000"},
    {"NoFareInAugust", {"10", "Среда", "Август", "2007"}, {"11", "Четверг", "Август", "2007"}, "5000"},
};

using DayStepTest = ShellTableTest<DayCase>;

TEST_P(DayStepTest, OneStep) {
  const DayCase& c = GetParam();
  enter_main_screen();
  set_date(c.from);
  tarv->Zp = 1000;
  menu->payDay = c.pay_day;
  expect_messages(c.messages);
  clock.advance(kDay);
  expect_date(c.to);
  EXPECT_EQ(menu->money->caption(), c.money_after);
  EXPECT_EQ(modal_windows.size(), c.messages.size());
}

INSTANTIATE_TEST_SUITE_P(Calendar, DayStepTest, ::testing::ValuesIn(kDayCases), row_name<DayCase>);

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

class DayTest : public ShellTest {
 protected:
  void SetUp() override { enter_main_screen(); }
};

TEST_F(DayTest, YearTurnsOnTheSecondOfJanuaryAndReopensTheSanatorium) {
  set_date({"31", "Воскресенье", "Декабрь", "2006"});
  sanatory->go->set_enabled(false);
  sanatory->gol->set_enabled(false);
  tarv->SanInThisYear = true;
  expect_message(kRentPaid);
  clock.advance(kDay);
  expect_date({"1", "Понедельник", "Январь", "2006"});
  EXPECT_FALSE(sanatory->go->enabled());

  clock.advance(kDay);
  expect_date({"2", "Вторник", "Январь", "2007"});
  EXPECT_TRUE(sanatory->go->enabled());
  EXPECT_TRUE(sanatory->gol->enabled());
  EXPECT_FALSE(tarv->SanInThisYear);

  clock.advance(kDay);
  expect_date({"3", "Среда", "Январь", "2007"});
}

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
  set_date({"31", "Среда", "Сентябрь", "2006"});  // a hire on the 30th
  expect_message(kRentPaid);
  clock.advance(kDay);
  EXPECT_EQ(menu->month->caption(), "Октябрь");
  EXPECT_EQ(menu->day->caption(), "1");
}

TEST_F(DayTest, AMonthIndexPastAugustWrapsToSeptember) {
  set_date({"31", "Среда", "Август", "2007"});
  tarv->Nmonth = 11;  // a sanatorium stay moved the caption on without the index
  expect_message(kRentPaid);
  clock.advance(kDay);
  EXPECT_EQ(menu->month->caption(), "Сентябрь");
  EXPECT_EQ(menu->day->caption(), "1");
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
