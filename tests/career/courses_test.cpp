// Paid courses: the level chooser's gates, buying a course, and the course
// timers on the running clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "career/course_level.h"
#include "career/skill.h"
#include "career/slev1.h"
#include "career/slev2.h"
#include "career/study_level.h"
#include "screen/gamer.h"
#include "tests/shell/shell_fixture.h"

namespace career {
namespace {

using namespace platform::testing;
using shell::Texts;

constexpr const char* kBusy = "В данный момент Вы проходите обучение! Новое обучение начать нельзя!";

// A level window's button: its picture and its caption both on or both off.
bool row_enabled(const CourseLevel::Row& row) {
  EXPECT_EQ(row.image->enabled(), row.label->enabled()) << row.image->name();
  return row.image->enabled();
}

std::vector<bool> rows_enabled(const CourseLevel& level) {
  std::vector<bool> on;
  for (const CourseLevel::Row& row : level.rows) on.push_back(row_enabled(row));
  return on;
}

class CoursesTest : public shell::ShellTest {
 protected:
  // Sub-points never make an education step and the pace never steps, so
  // every education step is one the test makes.
  void start_with_money(const std::string& money) {
    config.set("Money", money);
    config.set("Max", "1000");
    config.set("UmAddMax", "1000000");
    enter_main_screen();
  }

  // By hand in the skills window, from the main screen and back to it.
  void make_education_steps(int count) {
    click(*menu->player);
    click(*person->skill);
    for (int i = 0; i < count; ++i) click(*skills->rows[kUmSkill].step);
    click(*skills->close);
    click(*person->close);
    ASSERT_TRUE(menu->visible());
  }

  static CourseLevel& level_window(int level) {
    return level == 1 ? static_cast<CourseLevel&>(*study1) : static_cast<CourseLevel&>(*study2);
  }

  // From the main screen through the chooser into a level window.
  static CourseLevel& open_level(int level) {
    click(*menu->teach);
    click(level == 1 ? *teach_lev->lev1 : *teach_lev->lev2);
    CourseLevel& window = level_window(level);
    EXPECT_TRUE(window.visible());
    return window;
  }

  // Buys the course and returns to the main screen, where it starts.
  void buy(CourseLevel& window, size_t course) {
    expect_info(window.table().courses[course].enrolment);
    click(*window.rows[course].image);
    click(*window.close);
    ASSERT_TRUE(menu->visible());
  }

  // Counts the course timer's ticks as the clock fires them: after each, the
  // step lines logged so far and whether it brought this end message.
  struct Tick {
    long steps;
    bool ended;
  };
  void watch_ticks(const Tmenu::Course& course, const std::string& step_line, const std::string& ending) {
    platform::Timer& timer = menu->*course.timer;
    timer.on_timer = [this, step_line, ending, handler = timer.on_timer] {
      const size_t before = messages.size();
      platform::Services& s = platform::services();
      const auto outer = s.modal_responder;
      s.modal_responder = [this, outer](platform::Form& box) {
        messages.push_back(mes->text->caption());
        outer(box);
      };
      handler();
      s.modal_responder = outer;
      const bool ended =
          std::find(messages.begin() + static_cast<long>(before), messages.end(), ending) != messages.end();
      ticks.push_back({logged(step_line), ended});
    };
  }
  // Days of play until a watched tick ends the course, or at most `days`.
  void live_until_ended(int days) {
    for (int i = 0; i < days && (ticks.empty() || !ticks.back().ended); ++i) live_a_day();
  }

  std::vector<Tick> ticks;
  Texts messages;
};

// The chooser opens a level from so many education steps, and neither while
// a course runs.
struct GateCase {
  const char* name;
  int education_steps;
  const char* studing;  // in the data file
  bool first_open;
  bool second_open;
};
void PrintTo(const GateCase& row, std::ostream* os) { *os << row.name; }

const GateCase kGateCases[] = {
    {"NoEducationStep", 0, "0", false, false},         {"OneStep", 1, "0", true, false},
    {"TwentyFourSteps", 24, "0", true, false},         {"TwentyFiveSteps", 25, "0", true, true},
    {"StudingFromTheDataFile", 25, "1", false, false},
};

class ChooserGateTest : public CoursesTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ChooserGateTest, LevelsOpenByEducationStepsAndNotWhileStudying) {
  const GateCase& c = GetParam();
  config.set("Studing", c.studing);
  start_with_money("5000");
  make_education_steps(c.education_steps);
  ASSERT_EQ(skills->umAdded, c.education_steps);

  if (std::string(c.studing) == "1") expect_info(kBusy);
  click(*menu->teach);
  ASSERT_TRUE(teach_lev->visible());
  EXPECT_EQ(teach_lev->lev1->enabled(), c.first_open);
  EXPECT_EQ(teach_lev->lev1l->enabled(), c.first_open);
  EXPECT_EQ(teach_lev->lev2->enabled(), c.second_open);
  EXPECT_EQ(teach_lev->lev2l->enabled(), c.second_open);
  // Each note stays until its level opens.
  EXPECT_EQ(teach_lev->Label2->visible(), !c.first_open);
  EXPECT_EQ(teach_lev->Label1->visible(), !c.second_open);

  // A closed level's button does nothing; an open one leads to its window.
  click(*teach_lev->lev2l);
  EXPECT_EQ(study2->visible(), c.second_open);
  EXPECT_EQ(teach_lev->visible(), !c.second_open);
}

INSTANTIATE_TEST_SUITE_P(Chooser, ChooserGateTest, ::testing::ValuesIn(kGateCases), shell::row_name<GateCase>);

// A payment leaves at least one rouble: money equal to the price buys nothing.
struct MoneyCase {
  const char* name;
  const char* money;
  bool bought;
  const char* money_left;
};
void PrintTo(const MoneyCase& row, std::ostream* os) { *os << row.name; }

const MoneyCase kMoneyCases[] = {
    {"EqualToThePrice", "1500", false, "1500"},
    {"OneRoubleMore", "1501", true, "1"},
};

class MoneyTest : public CoursesTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyTest, BuyingTheFirstLevelCppCourse) {
  const MoneyCase& c = GetParam();
  start_with_money(c.money);
  make_education_steps(1);
  CourseLevel& level = open_level(1);
  if (c.bought)
    expect_info("Поздравляем! Вы устроились на обучение в профиль 'Математика и С++'!");
  else
    expect_info("Ваших денег недостаточно!");
  click(*level.cppl);

  EXPECT_EQ(menu->money->caption(), c.money_left);
  EXPECT_EQ(menu->cpp1On, c.bought);
  EXPECT_EQ(tarv->Studing, c.bought);
  EXPECT_EQ(level.cppOpen, !c.bought);
  EXPECT_TRUE(level.pasOpen && level.phpOpen);
  // A purchase closes the whole window until the course ends.
  EXPECT_EQ(rows_enabled(level), std::vector<bool>(3, !c.bought));
  EXPECT_EQ(rows_enabled(level_window(2)), std::vector<bool>(3, true));
  // The course waits for the clock, which stands while this window is open.
  EXPECT_FALSE(menu->cpp1level.enabled());
  EXPECT_EQ(menu->cpp1Ticks, 0u);
}

INSTANTIATE_TEST_SUITE_P(Enrolment, MoneyTest, ::testing::ValuesIn(kMoneyCases), shell::row_name<MoneyCase>);

// A course's run on the clock: a step of its language and education
// sub-points on each tick, its end message on the tick after the last step,
// then the courses not bought yet open again.
struct RunCase {
  const char* name;
  int level;
  size_t course;
  int education_steps;  // to open the level
  const char* step_line;
  long steps;
  uint32_t sub_points;  // education, a step
};
void PrintTo(const RunCase& row, std::ostream* os) { *os << row.name; }

const RunCase kRunCases[] = {
    {"FirstLevelCpp", 1, 0, 1, "Добавление навыка по С++...", 11, 3},
    {"FirstLevelPascal", 1, 1, 1, "Добавление навыка по паскалю...", 11, 3},
    {"SecondLevelPhp", 2, 2, 25, "Добавление навыка по РНР...", 16, 2},
};

class RunTest : public CoursesTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunTest, StepsThenEndsAndTheOtherCoursesComeBack) {
  const RunCase& c = GetParam();
  start_with_money("100000");
  make_education_steps(c.education_steps);
  CourseLevel& level = open_level(c.level);
  const CourseLevel::Course& paid = level.table().courses[c.course];
  const Tmenu::Course& timer = Tmenu::kCourses[paid.timer];
  watch_ticks(timer, c.step_line, paid.ending);
  buy(level, c.course);
  EXPECT_TRUE((menu->*timer.timer).enabled());

  live_until_ended(200);
  ASSERT_EQ(ticks.size(), static_cast<size_t>(c.steps + 1));
  for (long k = 0; k < c.steps; ++k) {
    EXPECT_EQ(ticks[static_cast<size_t>(k)].steps, k + 1) << "tick " << k + 1;
    EXPECT_FALSE(ticks[static_cast<size_t>(k)].ended) << "tick " << k + 1;
  }
  EXPECT_EQ(ticks.back().steps, c.steps);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), paid.ending), 1);
  EXPECT_EQ(tarv->Onum, c.steps * c.sub_points);
  EXPECT_EQ(skills->umAdded, c.education_steps);
  EXPECT_FALSE(tarv->Studing);
  EXPECT_FALSE(menu->*timer.on);
  EXPECT_FALSE((menu->*timer.timer).enabled());

  std::vector<bool> expected(3, true);
  expected[c.course] = false;
  EXPECT_EQ(rows_enabled(level), expected);

  // Nothing more comes of it, and the chooser opens again.
  for (int day = 0; day < 30; ++day) live_a_day();
  EXPECT_EQ(ticks.size(), static_cast<size_t>(c.steps + 1));
  EXPECT_EQ(logged(c.step_line), c.steps);
  open_level(c.level);
  EXPECT_EQ(rows_enabled(level), expected);
}

INSTANTIATE_TEST_SUITE_P(Courses, RunTest, ::testing::ValuesIn(kRunCases), shell::row_name<RunCase>);

// Leaving the main screen in the middle of a course stops it where it is;
// coming back goes on with the next step.
TEST_F(CoursesTest, ACourseSpansAPauseOfTheClock) {
  start_with_money("100000");
  make_education_steps(1);
  CourseLevel& level = open_level(1);
  const std::string ending = level.table().courses[0].ending;
  watch_ticks(Tmenu::kCourses[Tmenu::cpp1], "Добавление навыка по С++...", ending);
  buy(level, 0);

  for (int day = 0; day < 100 && ticks.size() < 5; ++day) live_a_day();
  ASSERT_EQ(ticks.size(), 5u);
  clock.advance(2000);  // within the next interval
  // Away from the main screen: the chooser refuses while the course runs.
  expect_info(kBusy);
  click(*menu->teach);
  EXPECT_FALSE(menu->cpp1level.enabled());
  clock.advance(100000);
  EXPECT_EQ(ticks.size(), 5u);
  EXPECT_EQ(logged("Добавление навыка по С++..."), 5);
  click(*teach_lev->close);
  ASSERT_TRUE(menu->visible());
  EXPECT_TRUE(menu->cpp1level.enabled());

  live_until_ended(200);
  ASSERT_EQ(ticks.size(), 12u);
  for (size_t k = 0; k < 11; ++k) EXPECT_EQ(ticks[k].steps, static_cast<long>(k + 1)) << "tick " << k + 1;
  EXPECT_TRUE(ticks.back().ended);
  EXPECT_EQ(ticks.back().steps, 11);
  EXPECT_EQ(menu->cpp1Ticks, 11u);
}

// Every course timer belongs to exactly one course of the two level windows,
// and each course's price is the one its hint names.
TEST_F(CoursesTest, EveryCourseTimerIsSoldOnceAtTheHintedPrice) {
  start_game();
  std::vector<int> sold(Tmenu::kCourses.size(), 0);
  for (int l = 1; l <= 2; ++l)
    for (const CourseLevel::Course& course : level_window(l).table().courses) {
      ++sold[course.timer];
      EXPECT_NE(std::string(course.hint).find("Цена: " + std::to_string(course.price) + "р."), std::string::npos)
          << course.caption;
    }
  EXPECT_EQ(sold, std::vector<int>(Tmenu::kCourses.size(), 1));
}

}  // namespace
}  // namespace career
