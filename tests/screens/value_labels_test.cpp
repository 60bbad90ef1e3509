// Value labels that take a part or program name from the data file, or the
// player's nick, stay clear of the controls beside them: what does not fit
// is cut with "…", the caption keeps the whole text and the hint shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/class.h"
#include "hardware/computer.h"
#include "hardware/device.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "screen/gamer.h"
#include "screen/play.h"
#include "software/setupedsoft.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::testing::click;
using platform::testing::shown_text;
using platform::testing::shown_text_width;

const std::string kEllipsis = "…";

// The catalogue keys of the data file that each kind of slot can hold.
const std::vector<std::string> kBoards = {"Mb1i", "Mb2i", "Mb3i", "Mb1a", "Mb2a", "Mb3a"};
const std::vector<std::string> kProcessors = {"Pr1a", "Pr2a", "Pr3a", "Pr4a", "Pr1i", "Pr2i", "Pr3i", "Pr4i"};
const std::vector<std::string> kMemory = {"Ram1", "Ram2", "Ram3", "Ram4"};
const std::vector<std::string> kVideo = {"Vid1g", "Vid2g", "Vid3g", "Vid4g", "Vid1a", "Vid2a", "Vid3a", "Vid4a"};
const std::vector<std::string> kDisks = {"Hdd1", "Hdd2", "Hdd3", "Hdd4"};
const std::vector<std::string> kModems = {"Mod1", "Mod2"};
const std::vector<std::string> kMonitors = {"Mon1", "Mon2", "Mon3"};

class ValueLabelTest : public fixture::GameTest {
 protected:
  // The longest value of these keys in the data file.
  std::string longest(const std::vector<std::string>& keys) const {
    std::string out;
    for (const std::string& key : keys)
      if (config.get(key).size() > out.size()) out = config.get(key);
    return out;
  }
  // The label shows what fits left of `right`; true when that was cut.
  static bool expect_clear(const platform::Label& label, const std::string& whole, int right) {
    SCOPED_TRACE(label.name() + ": " + whole);
    EXPECT_EQ(label.caption(), whole);
    EXPECT_TRUE(label.visible());
    const std::string shown = shown_text(label);
    EXPECT_LE(label.left() + shown_text_width(label), right) << shown;
    if (shown == whole) {
      EXPECT_EQ(label.hint(), "");
      return false;
    }
    EXPECT_GT(shown.size(), kEllipsis.size());
    EXPECT_EQ(shown.substr(shown.size() - kEllipsis.size()), kEllipsis);
    EXPECT_EQ(whole.substr(0, shown.size() - kEllipsis.size()), shown.substr(0, shown.size() - kEllipsis.size()));
    EXPECT_EQ(label.hint(), whole);
    return true;
  }
};

// Every slot holds the longest part of its kind, the first memory slot the
// module that ran under «Управление устройствами».
TEST_F(ValueLabelTest, PartNamesStayClearOfTheButtonsAndTheSheetsEdge) {
  struct Slot {
    const char* key;
    std::string part;
    platform::Label* Tcomp::*in_computer;
    platform::Label* Tdevset::*in_devices;
  };
  const std::vector<Slot> slots = {
      {"Mboard", longest(kBoards), &Tcomp::mboard, &Tdevset::mbnow},
      {"Processor", longest(kProcessors), &Tcomp::proc, &Tdevset::pnow},
      {"Ozu1", "Hynix 256Mb DDR2-533", &Tcomp::ram1, &Tdevset::r1now},
      {"Ozu2", longest(kMemory), &Tcomp::ram2, &Tdevset::r2now},
      {"Ozu3", longest(kMemory), &Tcomp::ram3, &Tdevset::r3now},
      {"Ozu4", longest(kMemory), &Tcomp::ram4, &Tdevset::r4now},
      {"Video", longest(kVideo), &Tcomp::video, &Tdevset::vnow},
      {"Disk", longest(kDisks), &Tcomp::disk, &Tdevset::hnow},
      {"Modem", longest(kModems), &Tcomp::modem, &Tdevset::mdnow},
      {"Monitor", longest(kMonitors), &Tcomp::monitor, &Tdevset::mnnow},
  };
  for (const Slot& slot : slots) config.set(slot.key, slot.part);
  start_game();
  menu->show();
  click(*menu->computer);
  ASSERT_TRUE(comp->visible());
  for (const Slot& slot : slots) expect_clear(*(comp->*slot.in_computer), slot.part, comp->device->left());
  EXPECT_TRUE(expect_clear(*comp->ram1, "Hynix 256Mb DDR2-533", comp->device->left()));

  click(*comp->devicel);
  ASSERT_TRUE(devset->visible());
  const platform::Bounds sheet = devset->lists->sheet();
  for (int page = 0; page < devset->lists->page_count(); ++page) {
    platform::testing::click_tab(*devset->lists, page);
    for (const Slot& slot : slots) {
      platform::Label& value = *(devset->*slot.in_devices);
      if (value.visible()) expect_clear(value, slot.part, sheet.left + sheet.width);
    }
  }
}

TEST_F(ValueLabelTest, ProgramNamesStayInsideTheSummary) {
  start_game();
  ssoft->show();
  struct Row {
    platform::Label* label;
    std::string program;
  };
  const Row rows[] = {
      {ssoft->os, longest({"Os1", "Os2", "Os3", "Os4"})}, {ssoft->kompilerc, longest({"Kcpp1", "Kcpp2"})},
      {ssoft->kompilerp, longest({"Kpas1", "Kpas2"})},    {ssoft->kompilerphp, longest({"Kphp1", "Kphp2"})},
      {ssoft->office, longest({"Of1", "Of2", "Of3"})},
  };
  for (const Row& row : rows) {
    row.label->set_caption(row.program);
    expect_clear(*row.label, row.program, ssoft->width());
  }
  const std::string too_long = "Windows Vista Ultimate Service Pack 2 Corporate Edition";
  ssoft->os->set_caption(too_long);
  EXPECT_TRUE(expect_clear(*ssoft->os, too_long, ssoft->width()));
}

// Registration sets no limit on the nick; a hundred letters are cut on the
// main screen before «Профессия:» and on the character sheet at its edge.
TEST_F(ValueLabelTest, ALongNickIsCutBeforeTheWorkColumn) {
  std::string nick;
  for (int i = 0; i < 10; ++i) nick += "Длинныйник";
  start_game();
  tarv->player_name = "Иван";
  tarv->player_surname = "Петров";
  tarv->player_nick = nick;
  menu->show();
  const int work_column = menu->find("Label10")->left();
  EXPECT_EQ(dynamic_cast<platform::Label*>(menu->find("Label10"))->caption(), "Профессия:");
  EXPECT_TRUE(expect_clear(*menu->nick, "Ник: " + nick, work_column));
  EXPECT_EQ(tarv->player_nick, nick);
  expect_clear(*menu->name, "Имя: Иван", work_column);

  click(*menu->player);
  ASSERT_TRUE(person->visible());
  EXPECT_TRUE(expect_clear(*person->nick, nick, person->nick->left() + person->nick->width()));
  expect_clear(*person->name, "Иван", person->width());
}

}  // namespace
