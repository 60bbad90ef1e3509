// The university while the clock runs: the lectures of each academic year and
// the education pace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "career/skill.h"
#include "screen/gamer.h"
#include "tests/shell/shell_fixture.h"

namespace career {
namespace {

using namespace platform::testing;
using shell::Names;
using shell::Texts;

class StudyTest : public shell::ShellTest {
 protected:
  // Of all running timers, keeps only the three subject timers.
  static Names study_timers() {
    Names on;
    for (const std::string& name : running_timers())
      if (name == "cpp" || name == "pas" || name == "php") on.insert(name);
    return on;
  }
};

// The sub-point lines of the three university subjects.
struct Subject {
  const char* timer;
  const char* sub_log;
  const char* step_log;
  // Pointers to Ttarv members let one loop read the fields of each subject.
  uint32_t Ttarv::*sub;
  uint32_t Ttarv::*level;
  uint32_t Ttarv::*bar;
};
// Steps made so far, below the cap.
uint32_t steps_of(const Subject& s) { return 11 * (tarv->*s.level) + tarv->*s.bar; }
// For php, the sub-point line and the step line are the same text.
const Subject kSubjects[] = {
    {"cpp", "Добавление поднавыка по С++...", "Добавление навыка по С++...", &Ttarv::Oncpp, &Ttarv::Cpplev,
     &Ttarv::Cppbar},
    {"pas", "Добавление поднавыка по Паскалю...", "Добавление навыка по паскалю...", &Ttarv::Onpas, &Ttarv::Paslev,
     &Ttarv::Pasbar},
    {"php", "Добавление навыка по РНР...", "Добавление навыка по РНР...", &Ttarv::Onphp, &Ttarv::Phplev,
     &Ttarv::Phpbar},
};

TEST_F(StudyTest, EachAcademicYearLecturesItsOwnSubjectThreeSubPointsATick) {
  config.set("Money", "100000000");  // the fare and the rent for five years
  config.set("Max", "10");
  enter_main_screen();
  struct Year {
    const char* year;  // of its September
    const char* subject;
  };
  // No subject is lectured in the 2006 academic year; after that come pas, php, cpp and cpp.
  const Year kYears[] = {{"2006", ""}, {"2007", "pas"}, {"2008", "php"}, {"2009", "cpp"}, {"2010", "cpp"}};
  for (const Year& y : kYears) {
    SCOPED_TRACE(y.year);
    EXPECT_EQ(menu->year->caption(), y.year);
    // An empty subject means no study timer runs.
    EXPECT_EQ(study_timers(), *y.subject ? Names{y.subject} : Names{});
    const Texts before = events();
    std::vector<uint32_t> subs_before, steps_before;
    for (const Subject& s : kSubjects) {
      subs_before.push_back(tarv->*s.sub);
      steps_before.push_back(steps_of(s));
    }

    live_a_day();
    live_until("1", "Сентябрь");  // through the new year: the choice holds until September

    const Texts all = events();
    // Only the events logged during this academic year.
    const Texts during(all.begin() + static_cast<long>(before.size()), all.end());
    for (size_t i = 0; i < std::size(kSubjects); ++i) {
      const Subject& s = kSubjects[i];
      const uint32_t steps = steps_of(s) - steps_before[i];
      const auto step_lines = static_cast<uint32_t>(std::count(during.begin(), during.end(), s.step_log));
      // PHP's sub-point line is the same as its step line.
      const uint32_t ticks = static_cast<uint32_t>(std::count(during.begin(), during.end(), s.sub_log)) -
                             (std::string(s.sub_log) == s.step_log ? steps : 0);
      // Subjects not lectured this year must get no ticks and no steps.
      if (s.timer != std::string(y.subject)) {
        EXPECT_EQ(ticks, 0u) << s.timer;
        EXPECT_EQ(steps, 0u) << s.timer;
        continue;
      }
      EXPECT_GT(ticks, 40u) << s.timer;  // one every 11 s of 1.5 s days
      // For php, every tick and every step logs the same line, so both are counted.
      EXPECT_EQ(step_lines, std::string(s.sub_log) == s.step_log ? ticks + steps : steps) << s.timer;
      // With Max 10, each tick's 3 points either stay as sub-points or become steps at 10 each;
      // for example, 9 + 3 = 2 left plus one step of 10.
      EXPECT_EQ(subs_before[i] + 3 * ticks, tarv->*s.sub + 10 * steps) << s.timer;
    }
  }
  // After five academic years, no study timer runs.
  EXPECT_EQ(menu->year->caption(), "2011");
  EXPECT_EQ(study_timers(), Names{});
  const size_t lines = events().size();
  live_until("1", "Октябрь");
  const Texts all = events();
  const Texts after(all.begin() + static_cast<long>(lines), all.end());
  // A month later, still no sub-point lines.
  for (const Subject& s : kSubjects) EXPECT_EQ(std::count(after.begin(), after.end(), s.sub_log), 0) << s.timer;
}

TEST_F(StudyTest, ThePaceStepsEveryFourthTickAndAPauseKeepsTheCount) {
  // With UmAddMax 3, a step comes every fourth tick: ticks 4, 8 and 12.
  config.set("UmAddMax", "3");
  config.set("Money", "1000000");
  enter_main_screen();
  const auto tick = [this] {
    menu->funny->set_caption("1000");
    menu->hp->set_caption("1000");
    // One pace tick.
    clock.advance(2500);
    return skills->umAdded;
  };
  // The character sheet stops the clock while it is open.
  const auto pause = [this] {
    click(*menu->player);
    // A minute spent on the open character sheet must not count as ticks.
    clock.advance(60000);
    click(*person->close);
  };
  std::vector<int32_t> steps;
  for (int i = 1; i <= 12; ++i) {
    steps.push_back(tick());
    if (i == 2 || i == 6) pause();
  }
  // The pauses after ticks 2 and 6 leave the count unchanged.
  EXPECT_EQ(steps, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
  EXPECT_EQ(tarv->Umbar, 3u);
  EXPECT_EQ(logged("Добавление навыка по образованию..."), 3);
}

}  // namespace
}  // namespace career
