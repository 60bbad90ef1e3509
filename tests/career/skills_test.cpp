// The four basic skills: steps, sub-points and the skills window that shows
// them, worked through the window's own buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "career/skill.h"
#include "screen/gamer.h"
#include "tests/shell/shell_fixture.h"

namespace career {
namespace {

using namespace platform::testing;
using shell::Texts;

// Each step logs this line just before its skill's own line.
constexpr char kXpLine[] = "Добавление опыта...";

class SkillsTest : public shell::ShellTest {
 protected:
  // From the main screen through the character sheet, as the player goes.
  void open_skills() {
    click(*menu->player);
    click(*person->skill);
    ASSERT_TRUE(skills->visible());
    // Sounds are cleared after opening, so later checks only hear the skills window's buttons.
    sound.played.clear();
  }
  // The window is closed first, then the character sheet, returning to the main screen.
  void close_skills() {
    click(*skills->close);
    click(*person->close);
  }

  // A row's segments as the player sees them: '#' lit, '.' empty.
  static std::string lit(const Tskills::Row& row) {
    // A segment showing neither the y nor the n picture prints as '?', so a stray picture shows in
    // the failure.
    std::string out;
    for (const platform::Image* segment : row.segments) {
      if (segment->file() == skills->y->file())
        out += '#';
      else if (segment->file() == skills->n->file())
        out += '.';
      else
        out += '?';
    }
    return out;
  }

  // The experience is read from the main menu's caption, which is what the player sees.
  static uint32_t xp() { return static_cast<uint32_t>(std::stoul(menu->xp->caption())); }
};

// One skill step from the values the data file gives.
struct StepCase {
  const char* name;
  const char* bar;
  const char* level;
  // Written to config as Maxcpp.
  const char* cap;
  int steps;
  const char* lit;
  // Checked against both the window's cppWorkBar and tarv->Cppbar.
  uint32_t bar_after;
  const char* level_after;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SkillStepTest : public SkillsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SkillStepTest, StepsLightTheBarAndTheEleventhRaisesTheLevelUpToTheCap) {
  const StepCase& c = GetParam();
  config.set("Cppbar", c.bar);
  config.set("Cpplev", c.level);
  config.set("Maxcpp", c.cap);
  enter_main_screen();
  open_skills();
  const uint32_t xp_before = xp();

  // All clicks go to the C++ row's step button.
  for (int i = 0; i < c.steps; ++i) click(*skills->rows[kCppSkill].step);

  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(lit(skills->rows[kCppSkill]), c.lit);
  EXPECT_EQ(skills->cppWorkBar, c.bar_after);
  EXPECT_EQ(tarv->Cppbar, c.bar_after);
  EXPECT_EQ(skills->cpp->caption(), c.level_after);
  // The level is compared as int32, so a caption of −4 or 2147483647 matches the stored number.
  EXPECT_EQ(static_cast<int32_t>(tarv->Cpplev), std::stoi(c.level_after));
  // Each step adds 15 experience.
  EXPECT_EQ(xp(), xp_before + 15u * static_cast<uint32_t>(c.steps));
  EXPECT_EQ(last_events(2), (Texts{kXpLine, "Добавление навыка по С++..."}));
  // The C++ step line is logged once per step.
  EXPECT_EQ(logged("Добавление навыка по С++..."), c.steps);
  EXPECT_TRUE(sound.played.empty()) << "the skill buttons play no click";
}

// EleventhStepRaisesTheLevel: bar 10 plus one step gives bar 0 and level 3 becomes 4, since 3 is
// below the cap of 10. ElevenStepsFromNothing: with cap 1, ten steps fill the bar and the 11th
// raises 0 to 1. AtTheCap and AboveTheCap: the bar empties and the level stays.
// BarElevenFromTheFile: 11 + 12 = 23. BarMinusOneFromTheFile: −1 + 2 = 1, one segment lit.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillStepTest,
    ::testing::Values(StepCase{"FirstSegment", "0", "0", "10", 1, "#.........", 1, "0"},
                      StepCase{"NineToTen", "9", "0", "10", 1, "##########", 10, "0"},
                      StepCase{"EleventhStepRaisesTheLevel", "10", "3", "10", 1, "..........", 0, "4"},
                      StepCase{"ElevenStepsFromNothing", "0", "0", "1", 11, "..........", 0, "1"},
                      StepCase{"AtTheCap", "10", "10", "10", 1, "..........", 0, "10"},
                      StepCase{"AboveTheCap", "10", "12", "10", 1, "..........", 0, "12"},
                      StepCase{"CapZero", "10", "0", "0", 1, "..........", 0, "0"},
                      // Past the bar's end nothing is painted and the level never rises.
                      StepCase{"BarElevenFromTheFile", "11", "3", "10", 12, "..........", 23, "3"},
                      StepCase{"BarMinusOneFromTheFile", "-1", "3", "10", 2, "#.........", 1, "3"},
                      // The largest level a caption can hold stays, step after step.
                      StepCase{"LargestLevel", "10", "2147483647", "-1", 12, "..........", 0, "2147483647"},
                      // A negative level counts up as a number the next step can read.
                      StepCase{"NegativeLevelFromTheFile", "10", "-5", "-1", 1, "..........", 0, "-4"}),
    shell::row_name<StepCase>);

// Each skill's row, buttons, hint and log lines.
struct RowCase {
  const char* name;
  // Index into skills->rows and into the button numbering.
  BasicSkill row;
  const char* bar_key;
  // The config key that feeds this row's sub-points.
  const char* sub_key;
  const char* step_log;
  const char* sub_log;
  const char* hint;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class SkillRowTest : public SkillsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SkillRowTest, TheStepButtonAndThePlusButtonWorkTheirOwnSkill) {
  const RowCase& c = GetParam();
  // Max 10 with 9 sub-points means the first "+" click passes Max.
  config.set("Max", "10");
  config.set(c.sub_key, "9");
  enter_main_screen();
  open_skills();
  Tskills::Row& row = skills->rows[c.row];
  // Step buttons are named Button(row+1) and plus buttons Button(row+5); row 0, for example, has
  // Button1 and Button5.
  EXPECT_EQ(row.step->name(), "Button" + std::to_string(c.row + 1));
  EXPECT_EQ(row.plus->name(), "Button" + std::to_string(c.row + 5));
  EXPECT_EQ(row.level->hint(), c.hint);
  EXPECT_EQ(row.sub->caption(), "9");

  click(*row.step);
  EXPECT_EQ(lit(row), "#.........");
  // The first click's step lights one segment and logs the experience line and then the step line.
  EXPECT_EQ(last_events(2), (Texts{kXpLine, c.step_log}));

  click(*row.plus);  // 9 + 3 passes Max 10: one step, 2 left
  EXPECT_EQ(lit(row), "##........");
  EXPECT_EQ(row.sub->caption(), "2");
  // The step lines come first, then the sub-point line of the call.
  EXPECT_EQ(last_events(3), (Texts{kXpLine, c.step_log, c.sub_log}));

  // Every other row must still be empty.
  for (size_t other = 0; other < skills->rows.size(); ++other)
    if (other != c.row) {
      EXPECT_EQ(lit(skills->rows[other]), "..........") << other;
    }
  // umAdded counts education steps only: the direct step and the one made by "+".
  EXPECT_EQ(skills->umAdded, c.row == kUmSkill ? 2 : 0);
  EXPECT_TRUE(sound.played.empty());
  EXPECT_TRUE(errors.empty());
}

// The Php and Education rows log the same line for a step and for a sub-point.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillRowTest,
    ::testing::Values(RowCase{"Cpp", kCppSkill, "Cppbar", "Oncpp", "Добавление навыка по С++...",
                              "Добавление поднавыка по С++...", "Показывает уровень программирования на С++"},
                      RowCase{"Pascal", kPasSkill, "Pasbar", "Onpas", "Добавление навыка по паскалю...",
                              "Добавление поднавыка по Паскалю...", "Показывает уровень программирования на Паскале"},
                      RowCase{"Php", kPhpSkill, "Phpbar", "Onphp", "Добавление навыка по РНР...",
                              "Добавление навыка по РНР...", "Показывает уровень программирования на РНР"},
                      RowCase{"Education", kUmSkill, "Umbar", "Onum", "Добавление навыка по образованию...",
                              "Добавление навыка по образованию...", "Показывает уровень образования"}),
    shell::row_name<RowCase>);

// Sub-points through "+" (3 a click): a step whenever Max is reached, at most one a call.
struct SubCase {
  const char* name;
  // Written to config as Max, the sub-points that make a step.
  const char* max;
  const char* sub;
  int clicks;
  // The expected Cppbar, which is also the count of lit segments.
  uint32_t steps;
  const char* left;
};

void PrintTo(const SubCase& c, std::ostream* os) { *os << c.name; }

class SubPointTest : public SkillsTest, public ::testing::WithParamInterface<SubCase> {};

// ExactlyMax: 7 + 3 = 10, leaving 0 and making one step. TwiceMaxOrMoreStillOneStep with Max 1:
// 0+3 leaves 2, then 2+3 leaves 4, one step per call. MaxZeroStepsEveryCall: 3, then 6, with a
// step each time.
TEST_P(SubPointTest, SubPointsMakeAtMostOneStepACall) {
  const SubCase& c = GetParam();
  config.set("Max", c.max);
  config.set("Oncpp", c.sub);
  enter_main_screen();
  open_skills();
  const uint32_t xp_before = xp();
  // The event count is noted here so that only the lines from these clicks are counted.
  const size_t events_before = events().size();

  for (int i = 0; i < c.clicks; ++i) click(*skills->rows[kCppSkill].plus);

  EXPECT_EQ(tarv->Cppbar, c.steps);
  EXPECT_EQ(lit(skills->rows[kCppSkill]), std::string(c.steps, '#') + std::string(10 - c.steps, '.'));
  EXPECT_EQ(std::to_string(tarv->Oncpp), c.left);
  EXPECT_EQ(skills->rows[kCppSkill].sub->caption(), c.left);
  // Each step adds 15 experience.
  EXPECT_EQ(xp(), xp_before + 15 * c.steps);
  // Every call logs its line; a step's two lines come first.
  const Texts tail = c.steps ? Texts{kXpLine, "Добавление навыка по С++...", "Добавление поднавыка по С++..."}
                             : Texts{"Добавление поднавыка по С++..."};
  EXPECT_EQ(last_events(tail.size()), tail);
  // Every click adds one line, and each step adds two more.
  EXPECT_EQ(events().size() - events_before, static_cast<size_t>(c.clicks) + 2 * c.steps);
}

INSTANTIATE_TEST_SUITE_P(Skills, SubPointTest,
                         ::testing::Values(SubCase{"BelowMax", "10", "0", 1, 0, "3"},
                                           SubCase{"NinePlusThree", "10", "9", 1, 1, "2"},
                                           SubCase{"ExactlyMax", "10", "7", 1, 1, "0"},
                                           SubCase{"TwiceMaxOrMoreStillOneStep", "1", "0", 2, 2, "4"},
                                           SubCase{"MaxZeroStepsEveryCall", "0", "0", 2, 2, "6"}),
                         shell::row_name<SubCase>);

TEST_F(SkillsTest, EducationStepsAreCountedFromStartUpWhateverTheirSource) {
  config.set("Umbar", "10");
  config.set("Umlev", "10");  // at the cap: a level-raising step counts all the same
  config.set("Onum", "8");
  // With UmAddMax 0, the pace makes an education step on every tick.
  config.set("UmAddMax", "0");  // a step every tick of the pace
  enter_main_screen();
  EXPECT_EQ(skills->umAdded, 0);
  menu->funny->set_caption("1000");
  menu->hp->set_caption("1000");
  // Three ticks of 2500 ms make three steps, even though the level is already at the cap.
  clock.advance(3 * 2500);
  EXPECT_EQ(skills->umAdded, 3);

  open_skills();
  click(*skills->rows[kUmSkill].step);
  click(*skills->rows[kUmSkill].plus);  // 8 + 3: a step
  click(*skills->rows[kUmSkill].plus);  // 1 + 3: none
  // The 3 pace steps, the direct step and the step from the first "+" make 5.
  EXPECT_EQ(skills->umAdded, 5);
  EXPECT_EQ(logged("Добавление навыка по образованию..."), 5 + 2);  // and the "+" clicks' own lines
}

TEST_F(SkillsTest, OpeningTheWindowRedrawsBarsAndLevelsFromTheGame) {
  config.set("Cppbar", "3");
  config.set("Cpplev", "7");
  config.set("Pasbar", "12");  // past the bar's end: its pictures stay as they are
  config.set("Paslev", "2");
  config.set("Umbar", "9");
  config.set("Oncpp", "4");
  config.set("Onphp", "1");
  // Every pace tick is a step, so each of the three ticks below moves Umbar by one.
  config.set("UmAddMax", "0");
  enter_main_screen();
  for (const Tskills::Row& row : skills->rows) EXPECT_EQ(lit(row), "..........");  // creation paints nothing

  open_skills();
  // Cppbar 3 lights three segments, and Umbar 9 lights nine.
  EXPECT_EQ(lit(skills->rows[kCppSkill]), "###.......");
  EXPECT_EQ(lit(skills->rows[kPasSkill]), "..........");
  EXPECT_EQ(lit(skills->rows[kUmSkill]), "#########.");
  EXPECT_EQ(skills->cpp->caption(), "7");
  EXPECT_EQ(skills->pas->caption(), "2");
  EXPECT_EQ(skills->rows[kCppSkill].sub->caption(), "4");
  EXPECT_EQ(skills->rows[kPhpSkill].sub->caption(), "1");
  close_skills();

  // The education pace steps while the window is hidden; the window follows.
  menu->funny->set_caption("1000");
  menu->hp->set_caption("1000");
  clock.advance(3 * 2500);  // 9, 10, the level, 1
  EXPECT_EQ(lit(skills->rows[kUmSkill]), "#.........");
  EXPECT_EQ(skills->um->caption(), "1");
  // Sub-points from elsewhere (the computer club, say) show at the next opening.
  tarv->add_sub_to_php(3);
  // Still the value from the last opening.
  EXPECT_EQ(skills->rows[kPhpSkill].sub->caption(), "1");
  open_skills();
  EXPECT_EQ(skills->rows[kPhpSkill].sub->caption(), "4");
  EXPECT_EQ(lit(skills->rows[kUmSkill]), "#.........");
  EXPECT_EQ(skills->um->caption(), "1");

  // Closing and opening again changes nothing.
  const uint32_t xp_before = xp();
  close_skills();
  open_skills();
  EXPECT_EQ(lit(skills->rows[kCppSkill]), "###.......");
  EXPECT_EQ(tarv->Cppbar, 3u);
  EXPECT_EQ(tarv->Oncpp, 4u);
  // Reopening only redraws; it makes no step and costs no experience.
  EXPECT_EQ(xp(), xp_before);
}

TEST_F(SkillsTest, SegmentsLevelsAndRowNamesDragTheWindowSubPointsAndButtonsDoNot) {
  enter_main_screen();
  open_skills();
  const Tskills::Row& cpp = skills->rows[kCppSkill];
  const Tskills::Row& um = skills->rows[kUmSkill];
  // The row caption, the segments at both ends and the level captions must move the window.
  for (platform::Control* handle : std::initializer_list<platform::Control*>{skills->top, cpp.caption, cpp.segments[0],
                                                                             um.segments[9], cpp.level, um.level}) {
    drag(*handle, 20, 20);
    EXPECT_EQ(moved_windows, Texts{"skills"}) << handle->name();
    moved_windows.clear();
  }
  // The sub-point label and both kinds of button must not move it.
  for (platform::Control* still : std::initializer_list<platform::Control*>{cpp.sub, um.sub, cpp.step, um.plus}) {
    drag(*still, 20, 20);
    EXPECT_TRUE(moved_windows.empty()) << still->name();
  }
}

}  // namespace
}  // namespace career
