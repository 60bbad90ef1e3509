// Work: the job search with its gates, the hire and the quit, the vacancy
// calendar, and the salary the day step pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include "career/find_work.h"
#include "career/now_work.h"
#include "career/skill.h"
#include "city/san.h"
#include "city/trav.h"
#include "screen/af.h"
#include "screen/gamer.h"
#include "tests/shell/shell_fixture.h"

namespace career {
namespace {

using platform::testing::click;
using shell::Texts;

constexpr char kHired[] = "Поздравляем! Вы устроились на работу!";
constexpr char kQuit[] = "Вы уволились с Вашей работы!";

class WorkTest : public shell::ShellTest {
 protected:
  void SetUp() override {
    config.set("Money", "1000000");
    config.set("UmAddMax", "2147483647");  // no education steps but the player's own
    enter_main_screen();
  }

  // Education steps as the player makes them by hand: the skills window's button.
  void make_education_steps(int n) {
    click(*menu->player);
    click(*person->skill);
    for (int i = 0; i < n; ++i) click(*skills->rows[kUmSkill].step);
    click(*skills->close);
    click(*person->close);
    ASSERT_TRUE(menu->visible());
  }

  static platform::Image& offer(size_t row) { return *std::array{fwork->w1, fwork->w2, fwork->w3}[row]; }
  static platform::Label& offer_caption(size_t row) { return *std::array{fwork->w1l, fwork->w2l, fwork->w3l}[row]; }
  static std::array<platform::Control*, 6> offer_controls() {
    return {fwork->w1, fwork->w1l, fwork->w2, fwork->w2l, fwork->w3, fwork->w3l};
  }

  // Through the work button into the job search, one offer clicked, back by the cross.
  void apply_for(platform::Control& control) {
    click(*menu->work);
    ASSERT_TRUE(fwork->visible());
    click(control);
    click(*fwork->close);
    ASSERT_TRUE(menu->visible());
  }
  void hire(size_t row) {
    expect_info(kHired);
    apply_for(offer(row));
  }
  void quit() {
    click(*menu->work);
    ASSERT_TRUE(nwork->visible());
    expect_info(kQuit);
    click(*nwork->free);
    ASSERT_TRUE(menu->visible());
  }

  // What so many days of play bring: the days the salary came, and the last
  // day of every month that ended.
  struct Walk {
    Texts paid_on;
    Texts month_ends;
  };
  Walk walk(int days) {
    Walk w;
    for (int i = 0; i < days; ++i) {
      const std::string last = menu->day->caption() + " " + menu->month->caption();
      const Texts messages = live_a_day();
      const std::string today = menu->day->caption() + " " + menu->month->caption();
      for (const std::string& m : messages)
        if (m.rfind("Получена зарплата в размере ", 0) == 0) w.paid_on.push_back(today);
      if (menu->day->caption() == "1") w.month_ends.push_back(last);
    }
    return w;
  }
  // The next time the calendar shows this day of this month in this year.
  void live_until_year(const std::string& day, const std::string& month, const std::string& year) {
    while (menu->year->caption() < year && !HasFatalFailure()) {
      live_until(day, month);
      if (menu->year->caption() < year) live_a_day();
    }
    live_until(day, month);
    ASSERT_EQ(menu->year->caption(), year);
  }
};

template <class Row>
class WorkTableTest : public WorkTest, public ::testing::WithParamInterface<Row> {};

// Each offer once released: one education step short it refuses, and nothing
// changes; with that step made it hires.
struct GateCase {
  const char* name;
  size_t row;
  const char* day;  // the calendar's release of the row, "" from the start
  const char* month;
  const char* year;
  int required;
  const char* refusal;
  const char* title;
  const char* salary;
};
void PrintTo(const GateCase& row, std::ostream* os) { *os << row.name; }

const GateCase kGateCases[] = {
    {"First", 0, "", "", "", 1,
     "У Вас недостаточный уровень! Нужно иметь хотя бы одну заполненную ячейку в 'Образовании'.",
     "Расфасовщик CD-дисков", "1500"},
    {"Second", 1, "21", "Февраль", "2007", 11,
     "У Вас недостаточный уровень! Нужно иметь хотя бы первый уровень в 'Образовании'.", "Сборщик компьютеров", "2000"},
    {"Third", 2, "20", "Январь", "2008", 26,
     "У Вас недостаточный уровень! Нужно иметь хотя бы два с половиной уровня в 'Образовании'.", "Наладчик компьютеров",
     "2500"},
};

using OfferGateTest = WorkTableTest<GateCase>;

TEST_P(OfferGateTest, OneStepShortRefusesAndTheStepHires) {
  const GateCase& c = GetParam();
  if (*c.day) live_until_year(c.day, c.month, c.year);
  ASSERT_TRUE(offer(c.row).visible());
  make_education_steps(c.required - 1);
  ASSERT_EQ(skills->umAdded, c.required - 1);

  expect_info(c.refusal);
  apply_for(offer_caption(c.row));  // the caption answers as its picture
  EXPECT_EQ(menu->workl->caption(), "Работа");
  EXPECT_EQ(menu->workl->left(), 640);
  EXPECT_EQ(tarv->Office, "нет");
  EXPECT_EQ(menu->payDay, 0u);
  EXPECT_TRUE(offer(c.row).enabled());

  make_education_steps(1);
  hire(c.row);
  EXPECT_EQ(menu->workl->caption(), "На работе...");
  EXPECT_EQ(menu->workl->left(), 620);
  EXPECT_EQ(tarv->Office, c.title);
  click(*menu->work);
  EXPECT_EQ(nwork->office->caption(), c.title);
  EXPECT_EQ(nwork->zp->caption(), c.salary);
}

INSTANTIATE_TEST_SUITE_P(Work, OfferGateTest, ::testing::ValuesIn(kGateCases), shell::row_name<GateCase>);

TEST_F(WorkTest, AHireOnTheFifthOfSeptemberIsPaidOnTheFifthOfOctober) {
  make_education_steps(1);
  live_until("5", "Сентябрь");
  ASSERT_TRUE(tarv->Student);
  const std::string weekday = menu->dow->caption();
  hire(0);
  EXPECT_EQ(tarv->Mark, "Студент-работающий");
  EXPECT_EQ(tarv->Office, "Расфасовщик CD-дисков");
  EXPECT_EQ(tarv->Zp, 1500u);
  EXPECT_EQ(menu->payDay, 5u);
  EXPECT_EQ(menu->day->caption(), "6");  // the day of hiring is over
  EXPECT_EQ(menu->dow->caption(), weekday);
  EXPECT_EQ(menu->month->caption(), "Сентябрь");
  EXPECT_EQ(last_events(1), Texts{"Устраивание на работу..."});

  click(*menu->work);
  EXPECT_TRUE(nwork->visible());
  EXPECT_FALSE(fwork->visible());
  EXPECT_EQ(nwork->mark->caption(), "Студент-работающий");
  EXPECT_EQ(nwork->office->caption(), "Расфасовщик CD-дисков");
  EXPECT_EQ(nwork->zp->caption(), "1500");
  click(*nwork->close);
  EXPECT_EQ(menu->mark->caption(), "Студент-работающий");
  EXPECT_EQ(menu->zp->caption(), "1500");

  live_until("4", "Октябрь");
  const long money = std::stol(menu->money->caption());
  const long fare = menu->dow->caption() == "Пятница" || menu->dow->caption() == "Суббота" ? 0 : 16;
  EXPECT_EQ(live_a_day(), Texts{"Получена зарплата в размере 1500 рублей."});
  EXPECT_EQ(std::stol(menu->money->caption()), money + 1500 - fare);
}

// The occupation follows the university: a student until the year 2011.
struct StudentCase {
  const char* name;
  const char* year;
  const char* working;
  const char* after_quit;
};
void PrintTo(const StudentCase& row, std::ostream* os) { *os << row.name; }

const StudentCase kStudentCases[] = {
    {"Student", "2010", "Студент-работающий", "Студент"},
    {"NoLongerStudent", "2011", "Работающий", "Безработный"},
};

using StudentTest = WorkTableTest<StudentCase>;

TEST_P(StudentTest, HireAndQuitNameTheOccupation) {
  const StudentCase& c = GetParam();
  menu->year->set_caption(c.year);
  live_a_day();  // the day step tells the student from the year
  make_education_steps(1);
  hire(0);
  EXPECT_EQ(tarv->Mark, c.working);

  sound.played.clear();
  quit();
  EXPECT_EQ(tarv->Mark, c.after_quit);
  EXPECT_EQ(tarv->Office, "нет");
  EXPECT_EQ(tarv->Zp, 0u);
  EXPECT_EQ(menu->payDay, 0u);
  EXPECT_EQ(menu->workl->caption(), "Работа");
  EXPECT_EQ(menu->workl->left(), 640);
  EXPECT_FALSE(nwork->visible());
  EXPECT_EQ(menu->mark->caption(), c.after_quit);
  // The work button, the quit button, the box and its OK, the way back.
  EXPECT_EQ(sound.played, (std::vector<std::string>{"click.wav", "click.wav", "mes.wav", "click.wav", "close.wav"}));
  EXPECT_EQ(last_events(1), Texts{"Увольнение с работы..."});
}

INSTANTIATE_TEST_SUITE_P(Work, StudentTest, ::testing::ValuesIn(kStudentCases), shell::row_name<StudentCase>);

TEST_F(WorkTest, AHireDisablesEveryOfferAndAQuitEnablesThemAsReleased) {
  make_education_steps(1);
  click(*menu->work);
  expect_info(kHired);
  click(*fwork->w1);
  for (platform::Control* c : offer_controls()) EXPECT_FALSE(c->enabled()) << c->name();
  click(*fwork->w1);  // a second job cannot be taken: no box opens
  click(*fwork->w1l);
  EXPECT_EQ(std::count(modal_windows.begin(), modal_windows.end(), "mess"), 1);
  EXPECT_EQ(last_events(1), Texts{"Устраивание на работу..."});
  click(*fwork->close);

  quit();
  for (platform::Control* c : offer_controls()) EXPECT_TRUE(c->enabled()) << c->name();
  EXPECT_TRUE(fwork->w1->visible());
  for (platform::Control* c : {static_cast<platform::Control*>(fwork->w2), static_cast<platform::Control*>(fwork->w2l),
                               static_cast<platform::Control*>(fwork->w3), static_cast<platform::Control*>(fwork->w3l)})
    EXPECT_FALSE(c->visible()) << c->name();
}

// A sanatorium stay jumps a month on while the clock stands still, over both
// days of a vacancy: it opens on the first tick after them, once.
TEST_F(WorkTest, AVacancyJumpedOverByAStayOpensOnTheNextTick) {
  const char kLine[] = "19 января 2008 года откроется новая вакансия.";
  live_until_year("10", "Февраль", "2007");
  click(*menu->trav);
  click(*travel->san);
  expect_message("Поздравляем! Вы прошли полный курс лечения в санаториe, теперь Ваше здоровье в отличной форме!");
  click(*sanatory->go);
  click(*sanatory->close);
  click(*travel->close);
  ASSERT_EQ(menu->month->caption(), "Март");
  EXPECT_FALSE(offer(1).visible());
  live_a_day();
  EXPECT_TRUE(offer(1).visible());
  EXPECT_TRUE(offer_caption(1).visible());
  for (int i = 0; i < 3; ++i) live_a_day();
  const Texts lines = afisha->list->items();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kLine), 1);
  EXPECT_EQ(running_timers().count("twork"), 1u);  // the last vacancy is still to come
}

// The vacancy calendar releases an offer on the first of its two days, or on
// the second when a hire on the first let the day pass unseen.
struct ReleaseCase {
  const char* name;
  size_t row;
  const char* first_day;
  const char* second_day;
  const char* month;
  const char* year;
  bool hire_on_first_day;
  const char* poster_line;
};
void PrintTo(const ReleaseCase& row, std::ostream* os) { *os << row.name; }

const ReleaseCase kReleaseCases[] = {
    {"SecondOffer", 1, "20", "22", "Февраль", "2007", false, "19 января 2008 года откроется новая вакансия."},
    {"SecondOfferAfterAHire", 1, "20", "22", "Февраль", "2007", true, "19 января 2008 года откроется новая вакансия."},
    {"ThirdOffer", 2, "19", "21", "Январь", "2008", false, "На ближайшее время все вакансии закончены."},
    {"ThirdOfferAfterAHire", 2, "19", "21", "Январь", "2008", true, "На ближайшее время все вакансии закончены."},
};

using ReleaseTest = WorkTableTest<ReleaseCase>;

TEST_P(ReleaseTest, TheOfferAppearsWithItsPosterLine) {
  const ReleaseCase& c = GetParam();
  const auto posted = [&] { return afisha->list->index_of(c.poster_line) >= 0; };
  if (c.hire_on_first_day) make_education_steps(1);
  live_until_year(c.first_day, c.month, c.year);
  ASSERT_FALSE(offer(c.row).visible());  // the calendar has not looked at today yet
  if (c.hire_on_first_day) {
    hire(0);
    live_a_day();
    EXPECT_FALSE(offer(c.row).visible());
    EXPECT_EQ(menu->day->caption(), c.second_day);
  }
  live_a_day();
  EXPECT_TRUE(offer(c.row).visible());
  EXPECT_TRUE(offer_caption(c.row).visible());
  EXPECT_EQ(offer(c.row).enabled(), !c.hire_on_first_day);  // released to an employed player: shown, closed
  EXPECT_TRUE(posted());

  if (!c.hire_on_first_day) {
    live_until(c.second_day, c.month);
    live_a_day();
  }
  const Texts lines = afisha->list->items();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), c.poster_line), 1);
  const bool last = c.row == 2;
  EXPECT_EQ(running_timers().count("twork"), last ? 0u : 1u);
  EXPECT_EQ(menu->tworkOn, !last);
  click(*menu->bill);  // a pause and a resume
  click(*afisha->close);
  EXPECT_EQ(running_timers().count("twork"), last ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Work, ReleaseTest, ::testing::ValuesIn(kReleaseCases), shell::row_name<ReleaseCase>);

// Every month of employment pays once, whatever day the hire fell on; a hire
// on a month's last day still leaves months of their right lengths.
struct PayDayCase {
  const char* name;
  const char* day;
  const char* month;
  const char* year;
  Texts paid_on;     // over the 62 days after the hire
  Texts month_ends;  // as the day caption showed them
};
void PrintTo(const PayDayCase& row, std::ostream* os) { *os << row.name; }

const PayDayCase kPayDayCases[] = {
    {"AnOrdinaryDay", "5", "Сентябрь", "2006", {"5 Октябрь", "5 Ноябрь"}, {"30 Сентябрь", "31 Октябрь"}},
    {"TheFirst", "1", "Октябрь", "2006", {"1 Ноябрь", "1 Декабрь"}, {"31 Октябрь", "30 Ноябрь"}},
    {"TheLastOfSeptember",
     "30",
     "Сентябрь",
     "2006",
     {"30 Октябрь", "30 Ноябрь"},
     {"31 Сентябрь", "31 Октябрь", "30 Ноябрь"}},
    {"TheLastOfOctober",
     "31",
     "Октябрь",
     "2006",
     {"1 Декабрь", "31 Декабрь"},
     {"32 Октябрь", "30 Ноябрь", "31 Декабрь"}},
    {"TheLastOfJanuaryThroughFebruary",
     "31",
     "Январь",
     "2007",
     {"1 Март", "31 Март"},
     {"32 Январь", "29 Февраль", "31 Март"}},
};

using PayDayTest = WorkTableTest<PayDayCase>;

TEST_P(PayDayTest, OneSalaryAMonth) {
  const PayDayCase& c = GetParam();
  make_education_steps(1);
  live_until_year(c.day, c.month, c.year);
  hire(0);
  const Walk w = walk(62);
  EXPECT_EQ(w.paid_on, c.paid_on);
  EXPECT_EQ(w.month_ends, c.month_ends);
}

INSTANTIATE_TEST_SUITE_P(Work, PayDayTest, ::testing::ValuesIn(kPayDayCases), shell::row_name<PayDayCase>);

}  // namespace
}  // namespace career
