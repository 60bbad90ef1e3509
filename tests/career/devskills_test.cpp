/*
 * Tests the twelve-row developer-skills window: how it loads its values from skill.pc, what its
 * step and "+ ex" buttons do, and how it is shown, dragged and closed. Each test sets keys in
 * skill_config or config, then builds the windows with start_game or create_game_windows, which
 * loads the file. It then clicks through DevSkillTest's helpers and compares the stored counts,
 * levels, bars and points with the captions, lit segments, log lines, sounds and error boxes. The
 * load test numbers every key by its position, so the values that arrive show exactly where
 * reading stopped. The step and points tables trace the arithmetic up to the int32 limits, where
 * the values wrap.
 */
#include "career/devskills.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/windows.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "screen/gamer.h"
#include "tests/screens/screen_fixture.h"

namespace {

using platform::testing::click;

// The int32 limits, used both to feed edge values into the file and as the wrapped results the
// tables expect.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
// Every loop over the window runs over rows 0 to 11.
constexpr size_t kSkillRows = 12;
constexpr size_t kAiRow = 9;  // the one row without a count key
// The last row, whose keys baslev, basbar and basa the step and points tests set.
constexpr size_t kBasRow = 11;
// Each step click logs this line last; the window test expects it after the clicks of every row.
constexpr char kStepLog[] = "Добавление навыка по win32...";

class DevSkillTest : public screens::ScreenTest {
 protected:
  // Opens the window from the character sheet, as the player does; the
  // sounds of getting there are forgotten.
  void open_window() {
    // The character sheet is shown and its askill button clicked, so the window opens the way the
    // player reaches it.
    person->show();
    click(*person->askill);
    ASSERT_TRUE(devSkill->visible());
    // Sounds are cleared after opening so that the "no click" checks only see what the window's
    // own buttons play.
    sound.played.clear();
  }
  TdevSkill::Row& row(size_t r) { return devSkill->rows.at(r); }
  // How many segments of a row show the filled picture.
  size_t lit(size_t r) {
    size_t n = 0;
    // A segment counts as lit when its picture file equals the y picture's file; y itself stays
    // hidden and only serves as the source.
    for (platform::Image* segment : row(r).segments) n += segment->file() == devSkill->y->file();
    return n;
  }
  bool all_empty(size_t r) {
    // All segments still show the n picture, which is how the window is made; this separates
    // "never drawn" from "drawn with nothing lit".
    for (platform::Image* segment : row(r).segments)
      if (segment->file() != devSkill->n->file()) return false;
    return true;
  }
  // Returns the last count lines written to the log file.
  std::vector<std::string> log_tail(size_t count) { return screens::last_messages(log_file_lines(), count); }
};

// --- skill.pc ---------------------------------------------------------------

// Every value of a row in skill.pc's read order: the counts (the ai row has
// none), then the levels, the bars and the points.
std::vector<int32_t> in_read_order(const TdevSkill& w) {
  // The 11 rows that have a count key give 11 values, and the level, bar and ex containers are
  // appended in turn; with twelve rows each that makes 11 + 36 = 47, the key count the load test
  // asserts.
  std::vector<int32_t> out;
  for (size_t r = 0; r < kSkillRows; ++r)
    if (r != kAiRow) out.push_back(w.count.at(r));
  for (const auto* values : {&w.level, &w.bar, &w.ex})
    for (int32_t v : *values) out.push_back(v);
  return out;
}

// One row of the load table: how the keys or the written file are spoiled, and what the load must
// leave behind.
struct LoadCase {
  const char* name;
  // Changes the map, whose keys hold 1, 2, 3 ... in file order.
  std::function<void(fixture::ConfigMap&)> change_keys;
  // Changes the program folder once it is written.
  std::function<void(const std::string& skill_pc)> change_file;
  size_t loaded;  // keys read before the load stopped
  // Whether exactly one error box is expected.
  bool error;
  // Whether the plain copy skill.pc is expected in system_dir() after the load.
  bool copy_left;
};

// Lets gtest print a failing case by its name.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SkillFileTest : public DevSkillTest, public ::testing::WithParamInterface<LoadCase> {
 protected:
  // Each case builds its windows with create_game_windows, and they are all destroyed after the
  // case.
  void TearDown() override { platform::app().destroy_forms(); }
};

TEST_P(SkillFileTest, ReadsKeysInOrderUntilTheFirstFailure) {
  const LoadCase& c = GetParam();
  // Numbered in the plain source's own order, which is the read order.
  std::vector<std::string> keys;
  // The key names are taken from the text before the first '=' on each line of the plain source;
  // lines without '=' are skipped.
  platform::StringList plain;
  plain.set_text(skill_config.plain_text());
  for (const std::string& line : plain.lines)
    if (const size_t eq = line.find('='); eq != std::string::npos) keys.push_back(line.substr(0, eq));
  ASSERT_EQ(keys.size(), 47u) << "the plain source holds every key once";
  // Putting the keys in a set proves no key repeats, so every value 1..47 stands for exactly one
  // key.
  ASSERT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  // Key i gets the value i + 1. For example, when vcllev is the 16th key and is made bad, the
  // first 15 values arrive as 1..15 and the rest stay 0.
  for (size_t i = 0; i < keys.size(); ++i) skill_config.set(keys[i], std::to_string(i + 1));

  // Key changes must come before the folder is written; file changes come after, once skill.pc
  // exists, and loading happens last in create_game_windows.
  if (c.change_keys) c.change_keys(skill_config);
  write_program_folder();
  if (c.change_file) c.change_file(program_path("skill.pc"));
  create_game_windows();

  std::vector<int32_t> expected(47, 0);
  // The first c.loaded values must read 1, 2, 3 ... and everything after them must stay 0.
  for (size_t i = 0; i < c.loaded; ++i) expected[i] = static_cast<int32_t>(i + 1);
  EXPECT_EQ(in_read_order(*devSkill), expected);
  // An aic key in the file, as in AnAiCountKeyIsIgnored, must not reach the ai row's count.
  EXPECT_EQ(devSkill->count[kAiRow], 0);
  EXPECT_EQ(errors.size(), c.error ? 1u : 0u);
  const std::string copy = system_dir() + "/skill.pc";
  EXPECT_EQ(platform::file_exists(copy), c.copy_left);
  if (c.copy_left) {
    struct stat st {};
    // lstat does not follow links, so the check is on the copy itself: a regular file with mode
    // exactly 0600.
    ASSERT_EQ(::lstat(copy.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the copy is the player's alone";
  }
  // Dragging is set up before the load, whatever became of it.
  EXPECT_TRUE(row(0).segments[0]->drag_handle());
}

// A bad value stops the load at its own key but leaves the copy. NumberTooBig puts 2^31 into basa,
// the 47th key, so 46 values load. A missing file, or a folder in its place, loads nothing and
// leaves no copy.
const LoadCase kLoads[] = {
    {"EveryKey", nullptr, nullptr, 47, false, false},
    {"AnAiCountKeyIsIgnored", [](fixture::ConfigMap& m) { m.set("aic", "99"); }, nullptr, 47, false, false},
    {"FirstKeyMissing", [](fixture::ConfigMap& m) { m.remove("win32c"); }, nullptr, 0, true, true},
    {"BadValueInTheMiddle", [](fixture::ConfigMap& m) { m.set("vcllev", "abc"); }, nullptr, 15, true, true},
    {"NumberTooBig", [](fixture::ConfigMap& m) { m.set("basa", "2147483648"); }, nullptr, 46, true, true},
    {"NoFile", nullptr, [](const std::string& path) { std::filesystem::remove(path); }, 0, true, false},
    {"FolderAsTheFile", nullptr,
     [](const std::string& path) {
       std::filesystem::remove(path);
       std::filesystem::create_directory(path);
     },
     0, true, false},
};

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(DevSkill, SkillFileTest, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevSkillTest, PlainCopyNeverGoesThroughALinkAtItsName) {
  fixture::TempDir outside;
  const std::string victim = outside.path() + "/victim";
  platform::write_file_bytes(victim, "keep");
  // The copy's name is made a link to a file outside system_dir(), before the game starts.
  std::filesystem::create_symlink(victim, system_dir() + "/skill.pc");
  skill_config.set("win32lev", "4");
  start_game();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(devSkill->level[0], 4);
  EXPECT_EQ(platform::read_file_bytes(victim), "keep");
  // symlink_status does not follow the link, so this proves nothing at all, not even a link, is
  // left at the copy's name.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(system_dir() + "/skill.pc")));
}

TEST_F(DevSkillTest, BadValueShowsOneBoxNamingTheText) {
  skill_config.set("dbbar", "x1");
  start_game();
  ASSERT_EQ(errors.size(), 1u);
  // The one error box must quote the bad text "x1".
  EXPECT_NE(errors[0].find("x1"), std::string::npos) << errors[0];
}

// --- steps ------------------------------------------------------------------

struct StepCase {
  const char* name;
  // Written to config as Bmax1; in the table a level rises only while it is below this value.
  int32_t bmax1;
  int32_t level;
  int32_t bar;  // as loaded
  // The number of presses of the row's "+" button.
  int clicks;
  int32_t bar_after;
  const char* level_after;
  // -1 means the segments must still show only the n picture after the window opens.
  int lit_on_show;  // -1: the loaded bar draws nothing
  int lit_after;    // -1: the step draws nothing
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepTest : public DevSkillTest, public ::testing::WithParamInterface<StepCase> {};

// Each case sets the last row's level and bar through skill_config and the cap through config,
// then clicks the step button c.clicks times.
TEST_P(StepTest, PlusFillsTheBarAndTheEleventhRaisesTheLevel) {
  const StepCase& c = GetParam();
  config.set("Bmax1", std::to_string(c.bmax1));
  skill_config.set("baslev", std::to_string(c.level));
  skill_config.set("basbar", std::to_string(c.bar));
  start_game();
  open_window();
  EXPECT_EQ(row(kBasRow).lev->caption(), std::to_string(c.level));
  if (c.lit_on_show < 0) {
    EXPECT_TRUE(all_empty(kBasRow)) << "left as the window was made";
  } else {
    EXPECT_EQ(lit(kBasRow), static_cast<size_t>(c.lit_on_show));
  }
  const uint32_t xp = tarv->Xp;
  // Every click must add one to the row's count and 5 to the player's Xp, whatever happens to the
  // bar.
  const int32_t count = devSkill->count[kBasRow];
  for (int i = 0; i < c.clicks; ++i) click(*row(kBasRow).step);

  EXPECT_EQ(devSkill->bar[kBasRow], c.bar_after);
  EXPECT_EQ(devSkill->count[kBasRow], count + c.clicks);
  EXPECT_EQ(row(kBasRow).lev->caption(), c.level_after);
  EXPECT_EQ(devSkill->level[kBasRow], std::stoi(c.level_after));
  if (c.lit_after < 0) {
    EXPECT_TRUE(all_empty(kBasRow)) << "never redrawn";
  } else {
    EXPECT_EQ(lit(kBasRow), static_cast<size_t>(c.lit_after));
  }
  EXPECT_EQ(tarv->Xp, xp + 5u * static_cast<uint32_t>(c.clicks));
  // The experience line comes first, then the step line.
  EXPECT_EQ(log_tail(2), (std::vector<std::string>{"Добавление опыта...", kStepLog}));
  EXPECT_TRUE(sound.played.empty()) << "the buttons play no click";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// ElevenStepsMakeALevel: ten clicks take the bar from 0 to 10, and the 11th sets it to 0 and the
// level from 2 to 3. LoadedBarEleven: 11 + 2 = 13, the level stays put and no segment is redrawn.
// LoadedBarMinusOne: -1 + 1 = 0. BarAtTheLargestNumberWraps: kMaxInt + 1 reads kMinInt.
const StepCase kSteps[] = {
    {"FirstSegment", 10, 0, 0, 1, 1, "0", 0, 1},
    {"TenthSegment", 10, 0, 9, 1, 10, "0", 9, 10},
    {"ElevenStepsMakeALevel", 10, 2, 0, 11, 0, "3", 0, 0},
    {"EleventhBelowTheCap", 10, 4, 10, 1, 0, "5", 10, 0},
    {"EleventhAtTheCap", 5, 5, 10, 1, 0, "5", 10, 0},
    {"CapZeroNeverRaises", 0, 0, 10, 1, 0, "0", 10, 0},
    {"LoadedBarEleven", 10, 1, 11, 2, 13, "1", -1, -1},
    {"LoadedBarMinusOne", 10, 1, -1, 1, 0, "1", -1, 0},
    {"LevelAtTheLargestNumber", kMaxInt, kMaxInt, 10, 1, 0, "2147483647", 10, 0},
    {"BarAtTheLargestNumberWraps", 10, 0, kMaxInt, 1, kMinInt, "0", -1, -1},
};

INSTANTIATE_TEST_SUITE_P(DevSkill, StepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// --- experience ---------------------------------------------------------------

struct ExCase {
  const char* name;
  // Written to config as Bmax2, the number of points that make one segment.
  int32_t bmax2;
  int32_t ex;                      // as loaded
  // Its size is also the number of "+ ex" clicks.
  std::vector<std::string> shown;  // the ex label after each click
  int32_t bar_after;
};

void PrintTo(const ExCase& c, std::ostream* os) { *os << c.name; }

class ExTest : public DevSkillTest, public ::testing::WithParamInterface<ExCase> {};

TEST_P(ExTest, PlusExAddsThreePointsAndAtMostOneSegment) {
  const ExCase& c = GetParam();
  config.set("Bmax2", std::to_string(c.bmax2));
  skill_config.set("basa", std::to_string(c.ex));
  start_game();
  open_window();
  EXPECT_EQ(row(kBasRow).ex->caption(), std::to_string(c.ex));
  std::vector<std::string> shown;
  for (size_t i = 0; i < c.shown.size(); ++i) {
    click(*row(kBasRow).plus_ex);
    shown.push_back(row(kBasRow).ex->caption());
    // After every click, the stored points must equal the label.
    EXPECT_EQ(std::to_string(devSkill->ex[kBasRow]), shown.back());
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(devSkill->bar[kBasRow], c.bar_after);
  // The bar starts at 0 here, so the number of lit segments must equal the bar.
  EXPECT_EQ(lit(kBasRow), static_cast<size_t>(c.bar_after));
  EXPECT_TRUE(sound.played.empty()) << "the buttons play no click";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each click adds 3 points, and Bmax2 is subtracted at most once. RemainderGrowsByOne with 2: 3→1,
// 4→2, 5→3, 6→4, four segments. CapZero: 0 is subtracted, so every click lights a segment.
// BelowTheCap with 10: 3, 6, 9, then 12→2. LargestPointsWrap: kMaxInt − 1 + 3 wraps to
// −2147483647, below the cap.
const ExCase kExes[] = {
    {"ReachesTheCapExactly", 3, 0, {"0"}, 1},
    {"RemainderGrowsByOne", 2, 0, {"1", "2", "3", "4"}, 4},
    {"CapZero", 0, 0, {"3", "6", "9"}, 3},
    {"BelowTheCap", 10, 0, {"3", "6", "9", "2"}, 1},
    {"LargestPointsWrapNegative", 10, kMaxInt - 1, {"-2147483647"}, 0},
};

INSTANTIATE_TEST_SUITE_P(DevSkill, ExTest, ::testing::ValuesIn(kExes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the window ---------------------------------------------------------------

TEST_F(DevSkillTest, EachRowsButtonsWorkOnlyTheirRowAndLogTheSameLine) {
  // With 100 points per segment, the 3 points from "+ ex" never light anything, so only the step
  // button's segment shows.
  config.set("Bmax2", "100");
  start_game();
  open_window();
  std::set<std::string> names;
  for (size_t r = 0; r < kSkillRows; ++r) {
    click(*row(r).step);
    click(*row(r).plus_ex);
    EXPECT_EQ(log_tail(1), std::vector<std::string>{kStepLog}) << r;
    for (size_t other = 0; other < kSkillRows; ++other) {
      // Rows up to r have had their two clicks and hold bar 1 and 3 points; later rows still hold
      // zero.
      const int32_t done = other <= r ? 1 : 0;
      EXPECT_EQ(devSkill->bar[other], done) << r << " " << other;
      EXPECT_EQ(devSkill->ex[other], 3 * done) << r << " " << other;
      EXPECT_EQ(lit(other), static_cast<size_t>(done)) << r << " " << other;
    }
    EXPECT_EQ(row(r).ex->caption(), "3");
    EXPECT_EQ(row(r).step->caption(), "+");
    EXPECT_EQ(row(r).plus_ex->caption(), "+ ex");
    names.insert(row(r).step->name());
    names.insert(row(r).plus_ex->name());
  }
  // 24 distinct names means no two buttons of the window share a name.
  EXPECT_EQ(names.size(), 2 * kSkillRows);
  EXPECT_TRUE(sound.played.empty()) << "the buttons play no click";
}

TEST_F(DevSkillTest, ShowingDrawsEveryRowFromItsValues) {
  // win32bar feeds row 0's bar, dblev row 2's level and musa row 8's points.
  skill_config.set("win32bar", "4");
  skill_config.set("dblev", "-7");
  skill_config.set("musa", "2");
  start_game();
  open_window();
  EXPECT_EQ(lit(0), 4u);
  EXPECT_EQ(row(2).lev->caption(), "-7");
  EXPECT_EQ(row(8).ex->caption(), "2");
  for (size_t r = 0; r < kSkillRows; ++r) EXPECT_TRUE(row(r).segments[0]->visible()) << r;
  // y and n only lend their pictures to the segments and stay hidden.
  EXPECT_FALSE(devSkill->y->visible());
  EXPECT_FALSE(devSkill->n->visible());
}

// A press and a move with the button held on the background, the title, a
// row's caption, level or any of its segments moves the window; on the ex
// points, the buttons or the cross it does not.
TEST_F(DevSkillTest, DragsByItsRowsButNotByPointsButtonsOrCross) {
  start_game();
  open_window();
  // Controls that must move the window; the list below holds those that must not.
  std::vector<platform::Control*> handles = {devSkill->top};
  std::vector<platform::Control*> still = {devSkill->close};
  for (const TdevSkill::Row& r : devSkill->rows) {
    handles.push_back(r.caption);
    handles.push_back(r.lev);
    for (platform::Image* segment : r.segments) handles.push_back(segment);
    still.push_back(r.ex);
    still.push_back(r.step);
    still.push_back(r.plus_ex);
  }
  // A drag started on the window's own background.
  platform::testing::drag(*devSkill, 20, 20);
  EXPECT_EQ(moved_windows, std::vector<std::string>{"devSkill"}) << "background";
  for (platform::Control* handle : handles) {
    moved_windows.clear();
    platform::testing::drag(*handle, 20, 20);
    EXPECT_EQ(moved_windows, std::vector<std::string>{"devSkill"}) << handle->name();
  }
  moved_windows.clear();
  for (platform::Control* control : still) {
    platform::testing::drag(*control, 20, 20);
    // The list is cleared after each control, so a move is blamed on the control that caused it.
    EXPECT_TRUE(moved_windows.empty()) << control->name();
    moved_windows.clear();
  }
  // Only the left button drags.
  platform::testing::drag(*devSkill->top, 20, 20, platform::MouseButton::Right);
  EXPECT_TRUE(moved_windows.empty());
}

TEST_F(DevSkillTest, CountAtTheLargestNumberWrapsToTheSmallest) {
  // filec is row 1's count key.
  skill_config.set("filec", std::to_string(kMaxInt));
  start_game();
  open_window();
  click(*row(1).step);
  // A step from kMaxInt must leave kMinInt and open no error box.
  EXPECT_EQ(devSkill->count[1], kMinInt);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DevSkillTest, CrossReturnsToTheCharacterSheet) {
  start_game();
  open_window();
  click(*devSkill->close);
  EXPECT_FALSE(devSkill->visible());
  EXPECT_TRUE(person->visible());
  // Only close.wav plays, because open_window cleared the sounds of getting there.
  EXPECT_EQ(sound.played, std::vector<std::string>{"close.wav"});
}

}  // namespace
