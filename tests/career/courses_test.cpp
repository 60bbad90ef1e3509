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
constexpr const char* kNoMoney = "Ваших денег недостаточно!";

// The six courses. "С" in "С++" and "РНР" are Cyrillic in the captions and
// messages, "PHP" in the hints is Latin. A level-1 course makes 11 steps on
// ticks 4500 ms apart, a level-2 course 16 steps 6750 ms apart.
struct CourseCase {
  const char* name;
  int level;
  size_t row;  // cpp, pas, php
  const char* caption;
  uint32_t price;
  const char* hint;
  const char* enrolment;
  const char* ending;
  platform::Timer Tmenu::*timer;
  bool Tmenu::*on;
  uint32_t Tmenu::*ticks;
  uint32_t interval;
  BasicSkill skill;
  const char* step_line;
  long steps;
  uint32_t sub_points;  // education, a step
  // The language skill after the course, from level 0 and an empty bar.
  uint32_t Ttarv::*skill_level;
  uint32_t Ttarv::*skill_bar;
  uint32_t bar_after;
};
void PrintTo(const CourseCase& row, std::ostream* os) { *os << row.name; }

const CourseCase kCourseCases[] = {
    {"FirstLevelCpp", 1, 0, "Математика и С++", 1500, "С++ повышается на 1 уровень, образование на 0.4. Цена: 1500р.",
     "Поздравляем! Вы устроились на обучение в профиль 'Математика и С++'!",
     "Обучение по классу 'Математика и С++' завершено!", &Tmenu::cpp1level, &Tmenu::cpp1On, &Tmenu::cpp1Ticks, 4500,
     kCppSkill, "Добавление навыка по С++...", 11, 3, &Ttarv::Cpplev, &Ttarv::Cppbar, 0},
    {"FirstLevelPascal", 1, 1, "Математика и Pascal", 1300,
     "Pascal повышается на 1 уровень, образование на 0.4. Цена: 1300р.",
     "Поздравляем! Вы устроились на обучение в профиль 'Математика и Pascal'!",
     "Обучение по классу 'Математика и Pascal' завершено!", &Tmenu::pas1level, &Tmenu::pas1On, &Tmenu::pas1Ticks, 4500,
     kPasSkill, "Добавление навыка по паскалю...", 11, 3, &Ttarv::Paslev, &Ttarv::Pasbar, 0},
    {"FirstLevelPhp", 1, 2, "Веб-дизайн и РНР", 1100, "PHP повышается на 1 уровень, образование на 0.3. Цена: 1100р.",
     "Поздравляем! Вы устроились на обучение в профиль 'Веб-дизайн и РНР'!",
     "Обучение по классу 'Веб-дизайн и РНР' завершено!", &Tmenu::php1level, &Tmenu::php1On, &Tmenu::php1Ticks, 4500,
     kPhpSkill, "Добавление навыка по РНР...", 11, 2, &Ttarv::Phplev, &Ttarv::Phpbar, 0},
    {"SecondLevelCpp", 2, 0, "Высшая алгебра и С++", 2500,
     "С++ повышается на 1.5 уровня, образование на 0.4. Цена: 2500р.",
     "Поздравляем! Вы устроились на обучение в профиль 'Высшая алгебра и С++'!",
     "Обучение по классу 'Высшая алгебра и С++' завершено!", &Tmenu::cpp2level, &Tmenu::cpp2On, &Tmenu::cpp2Ticks, 6750,
     kCppSkill, "Добавление навыка по С++...", 16, 3, &Ttarv::Cpplev, &Ttarv::Cppbar, 5},
    {"SecondLevelPascal", 2, 1, "Высшая алгебра и Pascal", 2300,
     "Pascal повышается на 1.5 уровня, образование на 0.4. Цена: 2300р.",
     "Поздравляем! Вы устроились на обучение в профиль 'Высшая алгебра и Pascal'!",
     "Обучение по классу 'Высшая алгебра и Pascal' завершено!", &Tmenu::pas2level, &Tmenu::pas2On, &Tmenu::pas2Ticks,
     6750, kPasSkill, "Добавление навыка по паскалю...", 16, 3, &Ttarv::Paslev, &Ttarv::Pasbar, 5},
    {"SecondLevelPhp", 2, 2, "Веб-дизайн и РНР", 2100, "PHP повышается на 1.5 уровня, образование на 0.3. Цена: 2100р.",
     "Поздравляем! Вы устроились на обучение в профиль 'Веб-дизайн и РНР'!",
     "Обучение по классу 'Веб-дизайн и РНР' завершено!", &Tmenu::php2level, &Tmenu::php2On, &Tmenu::php2Ticks, 6750,
     kPhpSkill, "Добавление навыка по РНР...", 16, 2, &Ttarv::Phplev, &Ttarv::Phpbar, 5},
};

// Education steps that open a level in the chooser.
int steps_to_open(int level) { return level == 1 ? 1 : 25; }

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
  void buy(CourseLevel& window, const CourseCase& course) {
    expect_info(course.enrolment);
    click(*window.rows[course.row].image);
    click(*window.close);
    ASSERT_TRUE(menu->visible());
  }

  // Counts the course timer's ticks as the clock fires them: after each, the
  // step lines logged so far and whether it brought this end message.
  struct Tick {
    long steps;
    bool ended;
  };
  void watch_ticks(platform::Timer Tmenu::*course_timer, const std::string& step_line, const std::string& ending) {
    platform::Timer& timer = menu->*course_timer;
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

// A payment leaves at least one rouble: money equal to the price buys
// nothing, one rouble more buys the course and leaves that rouble. The
// window offers the course under its caption and hint.
class EnrolmentTest : public CoursesTest, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(EnrolmentTest, ChargesThePriceAndNotARoubleLess) {
  const CourseCase& c = GetParam();
  start_with_money("100000");
  make_education_steps(steps_to_open(c.level));
  CourseLevel& level = open_level(c.level);
  const CourseLevel::Row& row = level.rows[c.row];
  EXPECT_EQ(shown_text(*row.label), c.caption);
  EXPECT_EQ(row.image->hint(), c.hint);
  EXPECT_EQ(row.label->hint(), c.hint);

  menu->money->set_caption(std::to_string(c.price));
  expect_info(kNoMoney);
  click(*row.label);
  EXPECT_EQ(menu->money->caption(), std::to_string(c.price));
  EXPECT_FALSE(menu->*c.on);
  EXPECT_FALSE(tarv->Studing);
  EXPECT_TRUE(row.open);
  EXPECT_EQ(rows_enabled(level), std::vector<bool>(3, true));

  menu->money->set_caption(std::to_string(c.price + 1));
  expect_info(c.enrolment);
  click(*row.label);
  EXPECT_EQ(menu->money->caption(), "1");
  EXPECT_EQ(tarv->Money, 1u);
  EXPECT_TRUE(menu->*c.on);
  EXPECT_TRUE(tarv->Studing);
  for (size_t r = 0; r < 3; ++r) EXPECT_EQ(level.rows[r].open, r != c.row) << r;
  // A purchase closes the whole window until the course ends.
  EXPECT_EQ(rows_enabled(level), std::vector<bool>(3, false));
  EXPECT_EQ(rows_enabled(level_window(3 - c.level)), std::vector<bool>(3, true));
  // The course waits for the clock, which stands while this window is open.
  EXPECT_FALSE((menu->*c.timer).enabled());
  EXPECT_EQ(menu->*c.ticks, 0u);
}

INSTANTIATE_TEST_SUITE_P(Courses, EnrolmentTest, ::testing::ValuesIn(kCourseCases), shell::row_name<CourseCase>);

// A course's run on the clock: a step of its language and education
// sub-points on each tick, its end message on the tick after the last step,
// then the courses not bought yet open again.
class RunTest : public CoursesTest, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(RunTest, StepsThenEndsAndTheOtherCoursesComeBack) {
  const CourseCase& c = GetParam();
  const int education_steps = steps_to_open(c.level);
  start_with_money("100000");
  make_education_steps(education_steps);
  CourseLevel& level = open_level(c.level);
  watch_ticks(c.timer, c.step_line, c.ending);
  buy(level, c);
  EXPECT_EQ(menu->money->caption(), std::to_string(100000 - c.price));
  EXPECT_TRUE((menu->*c.timer).enabled());
  EXPECT_EQ((menu->*c.timer).interval(), c.interval);

  live_until_ended(200);
  ASSERT_EQ(ticks.size(), static_cast<size_t>(c.steps + 1));
  for (long k = 0; k < c.steps; ++k) {
    EXPECT_EQ(ticks[static_cast<size_t>(k)].steps, k + 1) << "tick " << k + 1;
    EXPECT_FALSE(ticks[static_cast<size_t>(k)].ended) << "tick " << k + 1;
  }
  EXPECT_EQ(ticks.back().steps, c.steps);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), c.ending), 1);
  EXPECT_EQ(menu->*c.ticks, static_cast<uint32_t>(c.steps));
  EXPECT_EQ(tarv->Onum, static_cast<uint32_t>(c.steps) * c.sub_points);
  EXPECT_EQ(skills->umAdded, education_steps);
  // The language: a level for the first eleven steps, the rest on the bar.
  EXPECT_EQ(tarv->*c.skill_level, 1u);
  EXPECT_EQ(tarv->*c.skill_bar, c.bar_after);
  EXPECT_EQ(skills->rows[c.skill].level->caption(), "1");
  EXPECT_EQ(skills->rows[c.skill].work_bar, c.bar_after);
  EXPECT_FALSE(tarv->Studing);
  EXPECT_FALSE(menu->*c.on);
  EXPECT_FALSE((menu->*c.timer).enabled());

  std::vector<bool> expected(3, true);
  expected[c.row] = false;
  EXPECT_EQ(rows_enabled(level), expected);

  // Nothing more comes of it, and the chooser opens again.
  for (int day = 0; day < 30; ++day) live_a_day();
  EXPECT_EQ(ticks.size(), static_cast<size_t>(c.steps + 1));
  EXPECT_EQ(logged(c.step_line), c.steps);
  open_level(c.level);
  EXPECT_EQ(rows_enabled(level), expected);
}

INSTANTIATE_TEST_SUITE_P(Courses, RunTest, ::testing::ValuesIn(kCourseCases), shell::row_name<CourseCase>);

// Leaving the main screen in the middle of a course stops it where it is;
// coming back goes on with the next step.
TEST_F(CoursesTest, ACourseSpansAPauseOfTheClock) {
  start_with_money("100000");
  make_education_steps(1);
  CourseLevel& level = open_level(1);
  const CourseCase& cpp = kCourseCases[0];
  watch_ticks(cpp.timer, cpp.step_line, cpp.ending);
  buy(level, cpp);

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

}  // namespace
}  // namespace career
