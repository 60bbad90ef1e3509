// Device management: installing and ejecting under the platform and slot
// rules, the double click, the labels after a missing picture, and bought
// parts on their way from the inventory into the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "hardware/device.h"
#include "platform/application.h"
#include "tests/shell/shell_fixture.h"

namespace hardware {
namespace {

using platform::testing::click;
using platform::testing::click_line;
using platform::testing::click_tab;
using shell::Texts;

constexpr char kNone[] = "нет";

// Slot keys of the data file, the value label that mirrors each, and its field.
struct SlotView {
  std::string key;
  std::string label;
  std::string Ttarv::*field;
};
const std::vector<SlotView> kSlotLabels = {
    {"Processor", "pnow", &Ttarv::Processor}, {"Ozu1", "r1now", &Ttarv::Ozu1},   {"Ozu2", "r2now", &Ttarv::Ozu2},
    {"Ozu3", "r3now", &Ttarv::Ozu3},          {"Ozu4", "r4now", &Ttarv::Ozu4},   {"Video", "vnow", &Ttarv::Video},
    {"Disk", "hnow", &Ttarv::Disk},           {"Modem", "mdnow", &Ttarv::Modem}, {"Monitor", "mnnow", &Ttarv::Monitor},
    {"Mboard", "mbnow", &Ttarv::Mboard},
};
const std::vector<std::string> kLists = {"plist", "rlist", "mblist", "vlist", "hlist", "mdlist", "mnlist"};

using Captions = std::map<std::string, std::string>;  // control name -> caption or key -> value
using Inventories = std::map<std::string, Texts>;     // list name -> entries

class DeviceTest : public shell::ShellTest {
 protected:
  // A data file whose slots hold these catalogue parts (keys of the catalogue).
  void set_slots(const Captions& slots) {
    for (const auto& [slot, catalogue_key] : slots) config.set(slot, config.get(catalogue_key));
  }
  void open_devices() {
    enter_main_screen();
    menu->hide();
    devset->show();
  }
  static platform::Label& label(const std::string& name) { return *dynamic_cast<platform::Label*>(devset->find(name)); }
  static platform::ListBox& list(const std::string& name) {
    return *dynamic_cast<platform::ListBox*>(devset->find(name));
  }
  static uint32_t xp() { return std::stoul(menu->xp->caption()); }
  // Every slot holds what `shown` says (catalogue keys), "нет" elsewhere, and
  // its label shows it.
  void expect_slots(const Captions& shown) const {
    for (const SlotView& slot : kSlotLabels) {
      auto it = shown.find(slot.key);
      const std::string wanted = it == shown.end() ? kNone : config.get(it->second);
      EXPECT_EQ(tarv->*slot.field, wanted) << slot.key;
      EXPECT_EQ(label(slot.label).caption(), wanted) << slot.label;
    }
  }
  // Every inventory holds what `held` says (catalogue keys), nothing elsewhere.
  void expect_inventories(const Inventories& held) const {
    for (const std::string& name : kLists) {
      Texts wanted;
      if (auto it = held.find(name); it != held.end())
        for (const std::string& key : it->second) wanted.push_back(config.get(key));
      EXPECT_EQ(list(name).items(), wanted) << name;
    }
  }
};

struct InstallCase {
  const char* name;
  Captions slots;        // data-file slot -> catalogue key
  bool amd, intel;       // the data file's platform flags
  int page;              // the tab the player opens
  const char* list;      // that page's inventory,
  Texts items;           // its entries (catalogue keys)
  int selected;          // and the one clicked, -1 for none
  const char* button;    // the control clicked
  const char* info;      // the information box it opens, or none
  Captions slots_after;  // slot -> catalogue key
  Inventories inventories_after;
  const char* ia_after;
  uint32_t xp;
};
void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.name; }

const Captions kIntelComputer = {{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}, {"Ozu1", "Ram1"},   {"Ozu2", "Ram2"},
                                 {"Ozu3", "Ram3"},   {"Ozu4", "Ram4"},      {"Video", "Vid1g"}, {"Disk", "Hdd1"},
                                 {"Modem", "Mod1"},  {"Monitor", "Mon1"}};

const InstallCase kInstallCases[] = {
    {"ProcessorInsertWithNothingSelectedEjects",
     {{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}},
     false,
     true,
     0,
     "plist",
     {},
     -1,
     "pget",
     nullptr,
     {{"Mboard", "Mb1i"}},
     {{"plist", {"Pr1i"}}},
     "Intel",
     0},
    {"ProcessorFitsItsBoard",
     {{"Mboard", "Mb1i"}},
     false,
     true,
     0,
     "plist",
     {"Pr2a", "Pr2i"},
     1,
     "pgetl",
     nullptr,
     {{"Mboard", "Mb1i"}, {"Processor", "Pr2i"}},
     {{"plist", {"Pr2a"}}},
     "Intel",
     2},
    {"IntelProcessorOnAnAmdBoard",
     {{"Mboard", "Mb1a"}, {"Processor", "Pr1a"}},
     true,
     false,
     0,
     "plist",
     {"Pr1i"},
     0,
     "pget",
     "Нельзя поставить процессор Intel на материнскую плату для AMD!",
     {{"Mboard", "Mb1a"}},
     {{"plist", {"Pr1i", "Pr1a"}}},
     "AMD",
     0},
    {"AmdProcessorOnAnIntelBoard",
     {{"Mboard", "Mb2i"}},
     false,
     true,
     0,
     "plist",
     {"Pr3a"},
     0,
     "pget",
     "Нельзя поставить процессор AMD на материнскую плату для Intel!",
     {{"Mboard", "Mb2i"}},
     {{"plist", {"Pr3a"}}},
     "Intel",
     0},
    {"ProcessorWithoutABoardGivesTheOldOneBack",
     {{"Processor", "Pr1i"}},
     false,
     false,
     0,
     "plist",
     {"Pr2i"},
     0,
     "pget",
     "Установите материнскую плату!",
     {},
     {{"plist", {"Pr2i", "Pr1i"}}},
     "-",
     0},
    // Only a data file can set both flags: nothing fits, and the part stays.
    {"ProcessorOnABoardOfBothPlatforms",
     {{"Mboard", "Mb1i"}},
     true,
     true,
     0,
     "plist",
     {"Pr1i"},
     0,
     "pget",
     nullptr,
     {{"Mboard", "Mb1i"}},
     {{"plist", {"Pr1i"}}},
     "-",
     0},
    {"VideoWithoutABoardOnlyTells",
     {{"Video", "Vid1g"}},
     false,
     false,
     3,
     "vlist",
     {"Vid2a"},
     0,
     "vget",
     "Установите материнскую плату!",
     {{"Video", "Vid1g"}},
     {{"vlist", {"Vid2a"}}},
     "-",
     0},
    {"DiskSwapsWithTheInstalledOne",
     {{"Mboard", "Mb1a"}, {"Disk", "Hdd1"}},
     true,
     false,
     4,
     "hlist",
     {"Hdd3"},
     0,
     "hget",
     nullptr,
     {{"Mboard", "Mb1a"}, {"Disk", "Hdd3"}},
     {{"hlist", {"Hdd1"}}},
     "AMD",
     2},
    {"ModemEject",
     {{"Mboard", "Mb1a"}, {"Modem", "Mod2"}},
     true,
     false,
     5,
     "mdlist",
     {},
     -1,
     "mdejectl",
     nullptr,
     {{"Mboard", "Mb1a"}},
     {{"mdlist", {"Mod2"}}},
     "AMD",
     0},
    {"MonitorNeedsNoBoard",
     {},
     false,
     false,
     6,
     "mnlist",
     {"Mon2"},
     0,
     "mnget",
     nullptr,
     {{"Monitor", "Mon2"}},
     {},
     "-",
     2},
    {"RamTakesTheLowestEmptySlot",
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu3", "Ram2"}},
     false,
     true,
     1,
     "rlist",
     {"Ram3"},
     0,
     "rget",
     nullptr,
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu2", "Ram3"}, {"Ozu3", "Ram2"}},
     {},
     "Intel",
     2},
    {"RamWithFourSlotsFull",
     kIntelComputer,
     false,
     true,
     1,
     "rlist",
     {"Ram2"},
     0,
     "rget",
     "Все слоты заняты!",
     kIntelComputer,
     {{"rlist", {"Ram2"}}},
     "Intel",
     0},
    {"RamWithoutABoard",
     {},
     false,
     false,
     1,
     "rlist",
     {"Ram2"},
     0,
     "rget",
     "Установите материнскую плату!",
     {},
     {{"rlist", {"Ram2"}}},
     "-",
     0},
    {"RamInsertWithNothingSelected",
     {{"Mboard", "Mb1i"}},
     false,
     true,
     1,
     "rlist",
     {"Ram2"},
     -1,
     "rget",
     nullptr,
     {{"Mboard", "Mb1i"}},
     {{"rlist", {"Ram2"}}},
     "Intel",
     0},
    {"RamEjectTakesTheHighestModule",
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu2", "Ram2"}, {"Ozu3", "Ram3"}},
     false,
     true,
     1,
     "rlist",
     {},
     -1,
     "reject",
     nullptr,
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu2", "Ram2"}},
     {{"rlist", {"Ram3"}}},
     "Intel",
     0},
    {"BoardInsertEjectsEverything",
     kIntelComputer,
     false,
     true,
     2,
     "mblist",
     {"Mb2a"},
     0,
     "mbget",
     nullptr,
     {{"Mboard", "Mb2a"}},
     {{"plist", {"Pr1i"}},
      {"rlist", {"Ram1", "Ram2", "Ram3", "Ram4"}},
      {"vlist", {"Vid1g"}},
      {"hlist", {"Hdd1"}},
      {"mdlist", {"Mod1"}},
      {"mnlist", {"Mon1"}},
      {"mblist", {"Mb1i"}}},
     "AMD",
     8},
    {"BoardInsertWithNothingSelected",
     {{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}},
     false,
     true,
     2,
     "mblist",
     {"Mb2a"},
     -1,
     "mbget",
     nullptr,
     {{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}},
     {{"mblist", {"Mb2a"}}},
     "Intel",
     0},
    {"BoardEjectTakesEverythingOut",
     {{"Mboard", "Mb3a"}, {"Processor", "Pr4a"}, {"Monitor", "Mon3"}},
     true,
     false,
     2,
     "mblist",
     {},
     -1,
     "mbeject",
     nullptr,
     {},
     {{"plist", {"Pr4a"}}, {"mnlist", {"Mon3"}}, {"mblist", {"Mb3a"}}},
     "-",
     3},
};

class DeviceInstallTest : public DeviceTest, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(DeviceInstallTest, MovesPartsBetweenInventoriesAndSlots) {
  const InstallCase& c = GetParam();
  set_slots(c.slots);
  config.set("Amd", c.amd ? "1" : "0");
  config.set("Intel", c.intel ? "1" : "0");
  open_devices();
  expect_slots(c.slots);
  platform::ListBox& inventory = list(c.list);
  for (const std::string& key : c.items) inventory.add(config.get(key));
  click_tab(*devset->lists, c.page);
  ASSERT_TRUE(inventory.visible());
  if (c.selected >= 0) click_line(inventory, c.selected);
  if (c.info) expect_info(c.info);
  const uint32_t xp_before = xp();
  sound.played.clear();
  click(*devset->find(c.button));

  ASSERT_FALSE(sound.played.empty());
  EXPECT_EQ(sound.played.front(), "click.wav");
  expect_slots(c.slots_after);
  expect_inventories(c.inventories_after);
  EXPECT_EQ(devset->ia->caption(), c.ia_after);
  EXPECT_EQ(xp() - xp_before, c.xp);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceInstallTest, ::testing::ValuesIn(kInstallCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, DoubleClickOnAPartInsertsItAsTheButtonDoes) {
  set_slots({{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}});
  config.set("Intel", "1");
  open_devices();
  devset->plist->add(tarv->Pr4i);
  sound.played.clear();
  platform::testing::double_click_line(*devset->plist, 0);
  expect_slots({{"Mboard", "Mb1i"}, {"Processor", "Pr4i"}});
  expect_inventories({{"plist", {"Pr1i"}}});
  EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "click.wav"), 1);
}

// A button picture that fails to load must not keep the labels from showing
// the slots that the data file filled.
TEST_F(DeviceTest, MissingButtonPictureStillShowsTheStartingComputer) {
  set_slots(kIntelComputer);
  config.set("Intel", "1");
  write_program_folder();
  std::filesystem::remove(program_path("data/buttons/ctrl_1.jpg"));
  create_game_windows();
  EXPECT_FALSE(errors.empty());
  expect_slots(kIntelComputer);
  EXPECT_EQ(devset->ia->caption(), "Intel");
  // The first eject gives the part back instead of losing it.
  devset->show();
  click(*devset->pejectl);
  expect_inventories({{"plist", {"Pr1i"}}});
  platform::app().destroy_forms();  // built without start_game, so the fixture would not
}

// The kit behind Alt+S and a modem from the shop go from their inventories
// into a working computer.
TEST_F(DeviceTest, BoughtPartsLandInTheirInventoriesAndInstall) {
  config.set("Money", "20000");
  enter_main_screen();
  const std::vector<std::pair<std::string, std::string>> kit = {
      {"Вы купили жесткий диск - ", "Hdd2"}, {"Вы купили материнскую плату - ", "Mb1i"},
      {"Вы купили монитор - ", "Mon1"},      {"Вы купили процессор - ", "Pr1i"},
      {"Вы купили ОЗУ - ", "Ram1"},          {"Вы купили видео карту - ", "Vid1g"}};
  for (const auto& [text, key] : kit) expect_info(text + config.get(key));
  platform::testing::key_down(*menu, 'S', true);
  menu->hide();
  expect_info("Вы купили модем - " + tarv->Mod2);
  tarv->buy_device(tarv->Mod2c, tarv->Mod2, DeviceKind::Modem);
  expect_inventories({{"hlist", {"Hdd2"}},
                      {"mblist", {"Mb1i"}},
                      {"mnlist", {"Mon1"}},
                      {"plist", {"Pr1i"}},
                      {"rlist", {"Ram1"}},
                      {"vlist", {"Vid1g"}},
                      {"mdlist", {"Mod2"}}});

  devset->show();
  for (const std::string page : {"mblist", "plist", "rlist", "vlist", "hlist", "mdlist", "mnlist"}) {
    platform::ListBox& inventory = list(page);
    click_line(inventory, 0);
    click(*devset->find(page.substr(0, page.size() - 4) + "get"));
  }
  expect_slots({{"Mboard", "Mb1i"},
                {"Processor", "Pr1i"},
                {"Ozu1", "Ram1"},
                {"Video", "Vid1g"},
                {"Disk", "Hdd2"},
                {"Modem", "Mod2"},
                {"Monitor", "Mon1"}});
  expect_inventories({});
}

// An inserted part leaves no line selected, so a second click on the same
// button installs nothing more: the processor's slot ejects (its click with
// nothing selected), the memory and the board do nothing.
struct SecondClickCase {
  const char* name;
  const char* button;
  const char* list;
  int page;
  Captions slots;  // slot -> catalogue key, before
  Texts items;     // the inventory, line 0 clicked
  Captions after_first;
  Texts inventory_after_first;
  Captions after_second;
  Texts inventory_after_second;
};
void PrintTo(const SecondClickCase& c, std::ostream* os) { *os << c.name; }

const SecondClickCase kSecondClickCases[] = {
    {"Processor",
     "pgetl",
     "plist",
     0,
     {{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}},
     {"Pr2i", "Pr3i"},
     {{"Mboard", "Mb1i"}, {"Processor", "Pr2i"}},
     {"Pr3i", "Pr1i"},
     {{"Mboard", "Mb1i"}},
     {"Pr3i", "Pr1i", "Pr2i"}},
    {"Memory",
     "rgetl",
     "rlist",
     1,
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}},
     {"Ram2", "Ram3"},
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu2", "Ram2"}},
     {"Ram3"},
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu2", "Ram2"}},
     {"Ram3"}},
    {"Board",
     "mbgetl",
     "mblist",
     2,
     {{"Mboard", "Mb1i"}},
     {"Mb2i", "Mb3i"},
     {{"Mboard", "Mb2i"}},
     {"Mb3i", "Mb1i"},
     {{"Mboard", "Mb2i"}},
     {"Mb3i", "Mb1i"}},
};

class DeviceSecondClickTest : public DeviceTest, public ::testing::WithParamInterface<SecondClickCase> {};

TEST_P(DeviceSecondClickTest, InstallsNothingMore) {
  const SecondClickCase& c = GetParam();
  set_slots(c.slots);
  config.set("Intel", "1");
  open_devices();
  platform::ListBox& inventory = list(c.list);
  for (const std::string& key : c.items) inventory.add(config.get(key));
  click_tab(*devset->lists, c.page);
  click_line(inventory, 0);
  click(*devset->find(c.button));
  expect_slots(c.after_first);
  expect_inventories({{c.list, c.inventory_after_first}});
  EXPECT_EQ(inventory.item_index(), -1);
  platform::testing::focus_in(inventory);  // the list keeps the focus
  click(*devset->find(c.button));
  expect_slots(c.after_second);
  expect_inventories({{c.list, c.inventory_after_second}});
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceSecondClickTest, ::testing::ValuesIn(kSecondClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hardware
