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
#include "hardware/computer.h"
#include "hardware/device.h"
#include "platform/application.h"
#include "software/soft.h"
#include "tests/shell/shell_fixture.h"

namespace hardware {
namespace {

using platform::testing::click;
using platform::testing::click_line;
using platform::testing::click_tab;
using shell::Texts;

// The caption of an empty slot, and the value an empty Ttarv slot field holds. expect_slots
// compares both with it.
constexpr char kNone[] = "нет";

// Slot keys of the data file, the value label that mirrors each, and its field.
struct SlotView {
  std::string key;
  std::string label;
  // Member pointer into Ttarv, read as tarv->*field to get the slot's current part.
  std::string Ttarv::*field;
};
// All ten slots, in the same order as the computer window's rows. RAM has four slots but shares
// one inventory.
const std::vector<SlotView> kSlotLabels = {
    {"Processor", "pnow", &Ttarv::Processor}, {"Ozu1", "r1now", &Ttarv::Ozu1},   {"Ozu2", "r2now", &Ttarv::Ozu2},
    {"Ozu3", "r3now", &Ttarv::Ozu3},          {"Ozu4", "r4now", &Ttarv::Ozu4},   {"Video", "vnow", &Ttarv::Video},
    {"Disk", "hnow", &Ttarv::Disk},           {"Modem", "mdnow", &Ttarv::Modem}, {"Monitor", "mnnow", &Ttarv::Monitor},
    {"Mboard", "mbnow", &Ttarv::Mboard},
};
// Seven inventories, one per part kind. The four RAM slots share rlist.
const std::vector<std::string> kLists = {"plist", "rlist", "mblist", "vlist", "hlist", "mdlist", "mnlist"};

using Captions = std::map<std::string, std::string>;  // control name -> caption or key -> value
using Inventories = std::map<std::string, Texts>;     // list name -> entries

class DeviceTest : public shell::ShellTest {
 protected:
  // A data file whose slots hold these catalogue parts (keys of the catalogue).
  void set_slots(const Captions& slots) {
    // The slot receives the part name stored under the catalogue key. A case can then name parts
    // by key while the game sees full names.
    for (const auto& [slot, catalogue_key] : slots) config.set(slot, config.get(catalogue_key));
  }
  // Goes straight from the main screen to device management, skipping the computer window.
  void open_devices() {
    enter_main_screen();
    menu->hide();
    devset->show();
  }
  static platform::Label& label(const std::string& name) { return *dynamic_cast<platform::Label*>(devset->find(name)); }
  static platform::ListBox& list(const std::string& name) {
    return *dynamic_cast<platform::ListBox*>(devset->find(name));
  }
  // The experience shown on the main screen. Tests compare the difference before and after one
  // click.
  static uint32_t xp() { return std::stoul(menu->xp->caption()); }
  // Every slot holds what `shown` says (catalogue keys), "нет" elsewhere, and
  // its label shows it.
  void expect_slots(const Captions& shown) const {
    for (const SlotView& slot : kSlotLabels) {
      auto it = shown.find(slot.key);
      // A slot missing from `shown` must be "нет". A listed slot must hold the name stored under
      // its catalogue key.
      const std::string wanted = it == shown.end() ? kNone : config.get(it->second);
      EXPECT_EQ(tarv->*slot.field, wanted) << slot.key;
      EXPECT_EQ(label(slot.label).caption(), wanted) << slot.label;
    }
  }
  // Every inventory holds what `held` says (catalogue keys), nothing elsewhere.
  void expect_inventories(const Inventories& held) const {
    for (const std::string& name : kLists) {
      Texts wanted;
      // An inventory not named in `held` must be empty.
      if (auto it = held.find(name); it != held.end())
        for (const std::string& key : it->second) wanted.push_back(config.get(key));
      EXPECT_EQ(list(name).items(), wanted) << name;
    }
  }
};

struct InstallCase {
  const char* name;
  Captions slots;        // data-file slot -> catalogue key
  // Written to the data file as "1" or "0". Both set or neither set leaves the platform label at
  // "-" in these cases.
  bool amd, intel;       // the data file's platform flags
  int page;              // the tab the player opens
  const char* list;      // that page's inventory,
  Texts items;           // its entries (catalogue keys)
  int selected;          // and the one clicked, -1 for none
  const char* button;    // the control clicked
  const char* info;      // the information box it opens, or none
  Captions slots_after;  // slot -> catalogue key
  Inventories inventories_after;
  // The platform label after the click: "-" without a board, otherwise the board's platform.
  const char* ia_after;
  // Experience gained by the click. In these cases an install gives 2 and an eject gives 0.
  uint32_t xp;
};
// gtest prints the case's name in failure messages instead of dumping the struct.
void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.name; }

// A full computer on a board of one platform: board, processor, four RAM modules, video, disk,
// modem and monitor.
const Captions kIntelComputer = {{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}, {"Ozu1", "Ram1"},   {"Ozu2", "Ram2"},
                                 {"Ozu3", "Ram3"},   {"Ozu4", "Ram4"},      {"Video", "Vid1g"}, {"Disk", "Hdd1"},
                                 {"Modem", "Mod1"},  {"Monitor", "Mon1"}};

// Example: in RamTakesTheLowestEmptySlot, Ozu1 and Ozu3 are full, so Ram3 lands in Ozu2, the
// lowest empty one, and Ozu4 stays empty.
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
    {"RamFillsTheFourthSlot",
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu2", "Ram2"}, {"Ozu3", "Ram3"}},
     false,
     true,
     1,
     "rlist",
     {"Ram4"},
     0,
     "rgetl",
     nullptr,
     {{"Mboard", "Mb1i"}, {"Ozu1", "Ram1"}, {"Ozu2", "Ram2"}, {"Ozu3", "Ram3"}, {"Ozu4", "Ram4"}},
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
  // The starting slots are checked before anything is clicked, so a failure in loading the data
  // file shows apart from a failure of the button.
  expect_slots(c.slots);
  platform::ListBox& inventory = list(c.list);
  // Parts are added after the window opens, so they are already in the list when the tab is shown.
  for (const std::string& key : c.items) inventory.add(config.get(key));
  click_tab(*devset->lists, c.page);
  ASSERT_TRUE(inventory.visible());
  // With -1 no line is clicked, and the button then acts on no selection. For a processor that
  // means it ejects.
  if (c.selected >= 0) click_line(inventory, c.selected);
  // The box opens during the click, so the expected text is announced before it.
  if (c.info) expect_info(c.info);
  const uint32_t xp_before = xp();
  sound.played.clear();
  click(*devset->find(c.button));

  // Every case, including refusals, plays click.wav first. The assertion keeps front() off an
  // empty list.
  ASSERT_FALSE(sound.played.empty());
  EXPECT_EQ(sound.played.front(), "click.wav");
  expect_slots(c.slots_after);
  expect_inventories(c.inventories_after);
  EXPECT_EQ(devset->ia->caption(), c.ia_after);
  // A difference of unsigned values, so a click that lowered experience would wrap around and
  // fail.
  EXPECT_EQ(xp() - xp_before, c.xp);
}

// Each instance is named after its case, for example
// Devices/DeviceInstallTest.ModemEject/ModemEject.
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
  // Exactly one click sound means the double click ran the insert once, not twice.
  EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "click.wav"), 1);
}

// A button picture that fails to load must not keep the labels from showing
// the slots that the data file filled.
TEST_F(DeviceTest, MissingButtonPictureStillShowsTheStartingComputer) {
  set_slots(kIntelComputer);
  config.set("Intel", "1");
  // The program folder is written and one button picture removed before the windows are built. The
  // load then reports an error, which the next check expects.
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
  // The windows were built here rather than by start_game, so the fixture would not destroy them.
  // They are destroyed now.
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
  // Alt+S opens one information box per kit part, in this order. Each box is announced before the
  // key press that opens them.
  for (const auto& [text, key] : kit) expect_info(text + config.get(key));
  platform::testing::key_down(*menu, 'S', true);
  menu->hide();
  expect_info("Вы купили модем - " + tarv->Mod2);
  // The modem is bought through the shop's routine with tarv->Mod2c and its name, and it must land
  // in mdlist.
  tarv->buy_device(tarv->Mod2c, tarv->Mod2, DeviceKind::Modem);
  expect_inventories({{"hlist", {"Hdd2"}},
                      {"mblist", {"Mb1i"}},
                      {"mnlist", {"Mon1"}},
                      {"plist", {"Pr1i"}},
                      {"rlist", {"Ram1"}},
                      {"vlist", {"Vid1g"}},
                      {"mdlist", {"Mod2"}}});

  devset->show();
  // The board comes first, so every later part finds a board to go onto.
  for (const std::string page : {"mblist", "plist", "rlist", "vlist", "hlist", "mdlist", "mnlist"}) {
    platform::ListBox& inventory = list(page);
    click_line(inventory, 0);
    // The insert button is named after the list without its "list" suffix, plus "get": "mblist"
    // gives "mbget".
    click(*devset->find(page.substr(0, page.size() - 4) + "get"));
  }
  expect_slots({{"Mboard", "Mb1i"},
                {"Processor", "Pr1i"},
                {"Ozu1", "Ram1"},
                {"Video", "Vid1g"},
                {"Disk", "Hdd2"},
                {"Modem", "Mod2"},
                {"Monitor", "Mon1"}});
  // Everything went into the computer, so all seven inventories are empty.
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
  // After an insert no line stays selected, which is what makes the second click find nothing to
  // insert.
  EXPECT_EQ(inventory.item_index(), -1);
  // Focus returns to the list, as it would for a player, before the second click.
  platform::testing::focus_in(inventory);  // the list keeps the focus
  click(*devset->find(c.button));
  expect_slots(c.after_second);
  expect_inventories({{c.list, c.inventory_after_second}});
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceSecondClickTest, ::testing::ValuesIn(kSecondClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One part put in by the player: its tab, its inventory and its insert button.
struct Insert {
  int page;
  platform::ListBox* Tdevset::*list;
  // Member pointers into Tdevset, used as devset->*list and devset->*button.
  platform::Label* Tdevset::*button;
};
constexpr Insert kBoardIn{2, &Tdevset::mblist, &Tdevset::mbgetl};
constexpr Insert kProcessorIn{0, &Tdevset::plist, &Tdevset::pgetl};
constexpr Insert kRamIn{1, &Tdevset::rlist, &Tdevset::rgetl};
constexpr Insert kVideoIn{3, &Tdevset::vlist, &Tdevset::vgetl};
constexpr Insert kDiskIn{4, &Tdevset::hlist, &Tdevset::hgetl};
constexpr Insert kModemIn{5, &Tdevset::mdlist, &Tdevset::mdgetl};
constexpr Insert kMonitorIn{6, &Tdevset::mnlist, &Tdevset::mngetl};

class DeviceButtonsTest : public DeviceTest {
 protected:
  // The part waits in its inventory; the player opens its tab, selects its
  // line and clicks the insert button.
  static void put_in(const Insert& in, const std::string& part) {
    platform::ListBox& list = *(devset->*in.list);
    list.add(part);
    click_tab(*devset->lists, in.page);
    // The part's index is looked up because the list may already hold other parts.
    click_line(list, list.index_of(part));
    click(*(devset->*in.button));
  }
  // What the computer window shows, board first, as its rows stand.
  static Texts computer_rows() {
    // The captions come in the computer window's row order: board, processor, four RAM rows,
    // video, disk, modem and monitor.
    Texts rows;
    for (platform::Label* value : {comp->mboard, comp->proc, comp->ram1, comp->ram2, comp->ram3, comp->ram4,
                                   comp->video, comp->disk, comp->modem, comp->monitor})
      rows.push_back(value->caption());
    return rows;
  }
  static void expect_install_button(bool on) {
    EXPECT_EQ(comp->program->enabled(), on);
    EXPECT_EQ(comp->programl->enabled(), on);
  }
  // From the computer window into device management, or back.
  static void into_devices() {
    click(*comp->devicel);
    ASSERT_TRUE(devset->visible());
  }
  static void back_to_computer() {
    click(*devset->close);
    ASSERT_TRUE(comp->visible());
  }
};

// A computer put together with device management's buttons shows in «Мой
// компьютер», whose install button opens once the six required parts are in
// and closes when one of them comes out again.
TEST_F(DeviceButtonsTest, PartsPutInByTheButtonsShowInTheComputerWindow) {
  config.set("Money", "1000");
  enter_main_screen();
  click(*menu->computer);
  ASSERT_TRUE(comp->visible());
  // A new game starts with an empty computer, so all ten rows show "нет".
  EXPECT_EQ(computer_rows(), Texts(10, kNone));
  expect_install_button(false);

  const std::string board = "ASUS P5B", processor = "Intel Core2 Duo E6750";
  const Texts ram = {"Hynix 256Mb DDR2-533", "Micron 512Mb DDR2-667", "Corsair 1Gb DDR2-800", "OCZ 2Gb DDR2-1066"};
  const std::string video = "GeForce 7600GS 256Mb", disk = "Samsung HD080HJ 80Gb", modem = "Acorp 56K PCI",
                    monitor = "LG Flatron L1553S";
  into_devices();
  put_in(kBoardIn, board);
  put_in(kProcessorIn, processor);
  put_in(kRamIn, ram[0]);
  put_in(kVideoIn, video);
  put_in(kDiskIn, disk);
  back_to_computer();
  EXPECT_EQ(computer_rows(), (Texts{board, processor, ram[0], kNone, kNone, kNone, video, disk, kNone, kNone}));
  // Board, processor, RAM slot 1, video and disk are in, but the monitor, a required part, is
  // still missing.
  expect_install_button(false);  // no monitor yet

  into_devices();
  put_in(kMonitorIn, monitor);
  back_to_computer();
  expect_install_button(true);

  into_devices();
  // The other three modules fill RAM slots 2 to 4 in turn.
  for (size_t i = 1; i < ram.size(); ++i) put_in(kRamIn, ram[i]);
  put_in(kModemIn, modem);
  back_to_computer();
  const Texts whole = {board, processor, ram[0], ram[1], ram[2], ram[3], video, disk, modem, monitor};
  EXPECT_EQ(computer_rows(), whole);
  expect_install_button(true);
  click(*comp->programl);
  EXPECT_TRUE(softset->visible());
  click(*softset->close);
  ASSERT_TRUE(comp->visible());

  // A required part out: the window shows the gap and the install button closes.
  into_devices();
  // Tab 6 is the monitor page. Its eject button takes the monitor out.
  click_tab(*devset->lists, 6);
  click(*devset->mnejectl);
  back_to_computer();
  Texts without_monitor = whole;
  without_monitor.back() = kNone;
  EXPECT_EQ(computer_rows(), without_monitor);
  expect_install_button(false);
  click(*comp->programl);
  EXPECT_FALSE(softset->visible());
  EXPECT_TRUE(comp->visible());

  // The board out takes everything with it.
  into_devices();
  // Tab 2 is the board page. Ejecting the board empties all ten rows.
  click_tab(*devset->lists, 2);
  click(*devset->mbejectl);
  back_to_computer();
  EXPECT_EQ(computer_rows(), Texts(10, kNone));
  expect_install_button(false);
}

// Every processor of a platform goes onto each board of that platform and
// onto none of the other's. The board goes in first, by its own button.
struct ProcessorCase {
  const char* name;
  const char* board;
  const char* processor;
  bool fits;
  const char* refusal;
  const char* platform;
};
void PrintTo(const ProcessorCase& c, std::ostream* os) { *os << c.name; }

constexpr char kIntelOnAmd[] = "Нельзя поставить процессор Intel на материнскую плату для AMD!";
constexpr char kAmdOnIntel[] = "Нельзя поставить процессор AMD на материнскую плату для Intel!";

// Each platform's fourth processor is tried on both its first and third board. Each refusal case
// pairs one platform's processor with a board of the other.
const ProcessorCase kProcessorCases[] = {
    {"Pr1iOnMb1i", "Foxconn 945GZ7MC", "Intel Celeron D 347", true, nullptr, "Intel"},
    {"Pr2iOnMb2i", "ASUS P5B", "Intel Core2 Duo E6300", true, nullptr, "Intel"},
    {"Pr3iOnMb3i", "ASUS P5Q", "Intel Core2 Duo E6750", true, nullptr, "Intel"},
    {"Pr4iOnMb1i", "Foxconn 945GZ7MC", "Intel Core2 Quad Q9300", true, nullptr, "Intel"},
    {"Pr4iOnMb3i", "ASUS P5Q", "Intel Core2 Quad Q9300", true, nullptr, "Intel"},
    {"Pr1aOnMb1a", "ASRock AM2NF6G-VSTA", "AMD Athlon64 3500+", true, nullptr, "AMD"},
    {"Pr2aOnMb2a", "ASUS M2N-SLI Deluxe", "AMD Athlon64 X2 4200+", true, nullptr, "AMD"},
    {"Pr3aOnMb3a", "Gigabyte MA790FX-DS5", "AMD Phenom X4 9500", true, nullptr, "AMD"},
    {"Pr4aOnMb1a", "ASRock AM2NF6G-VSTA", "AMD Phenom X4 9950", true, nullptr, "AMD"},
    {"Pr4aOnMb3a", "Gigabyte MA790FX-DS5", "AMD Phenom X4 9950", true, nullptr, "AMD"},
    {"Pr1aOnMb1i", "Foxconn 945GZ7MC", "AMD Athlon64 3500+", false, kAmdOnIntel, "Intel"},
    {"Pr2aOnMb2i", "ASUS P5B", "AMD Athlon64 X2 4200+", false, kAmdOnIntel, "Intel"},
    {"Pr3aOnMb3i", "ASUS P5Q", "AMD Phenom X4 9500", false, kAmdOnIntel, "Intel"},
    {"Pr4aOnMb1i", "Foxconn 945GZ7MC", "AMD Phenom X4 9950", false, kAmdOnIntel, "Intel"},
    {"Pr1iOnMb1a", "ASRock AM2NF6G-VSTA", "Intel Celeron D 347", false, kIntelOnAmd, "AMD"},
    {"Pr2iOnMb2a", "ASUS M2N-SLI Deluxe", "Intel Core2 Duo E6300", false, kIntelOnAmd, "AMD"},
    {"Pr3iOnMb3a", "Gigabyte MA790FX-DS5", "Intel Core2 Duo E6750", false, kIntelOnAmd, "AMD"},
    {"Pr4iOnMb2a", "ASUS M2N-SLI Deluxe", "Intel Core2 Quad Q9300", false, kIntelOnAmd, "AMD"},
};

class ProcessorFitTest : public DeviceButtonsTest, public ::testing::WithParamInterface<ProcessorCase> {};

TEST_P(ProcessorFitTest, ProcessorGoesOnlyOntoABoardOfItsPlatform) {
  const ProcessorCase& c = GetParam();
  // No slots are set, so the computer is empty and the board inserted next sets the platform.
  open_devices();
  put_in(kBoardIn, c.board);
  ASSERT_EQ(devset->mbnow->caption(), c.board);
  // The platform label follows the board just inserted.
  EXPECT_EQ(devset->ia->caption(), c.platform);
  // The refusal box opens during the processor's insert, so its text is announced before put_in.
  if (c.refusal) expect_info(c.refusal);
  const uint32_t xp_before = xp();
  put_in(kProcessorIn, c.processor);
  // A fitting processor shows in Ttarv, in device management and in the computer window, and
  // leaves the inventory. A refused one stays in plist and gives no experience.
  EXPECT_EQ(tarv->Processor, c.fits ? c.processor : kNone);
  EXPECT_EQ(devset->pnow->caption(), c.fits ? c.processor : kNone);
  EXPECT_EQ(comp->proc->caption(), c.fits ? c.processor : kNone);
  EXPECT_EQ(devset->plist->items(), c.fits ? Texts{} : Texts{c.processor});
  EXPECT_EQ(xp() - xp_before, c.fits ? 2u : 0u);
  EXPECT_EQ(tarv->Mboard, c.board);
}

INSTANTIATE_TEST_SUITE_P(Devices, ProcessorFitTest, ::testing::ValuesIn(kProcessorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking everything out writes its line to the log: once for the board's
// eject button, twice for a board put in (the button's, then the board's own).
TEST_F(DeviceButtonsTest, EjectingEverythingIsLogged) {
  set_slots({{"Mboard", "Mb1i"}, {"Processor", "Pr1i"}, {"Monitor", "Mon1"}});
  config.set("Intel", "1");
  open_devices();
  constexpr char kEjectAll[] = "Вытащил все устройства...";
  EXPECT_EQ(logged(kEjectAll), 0);
  click_tab(*devset->lists, 2);
  click(*devset->mbeject);
  EXPECT_EQ(logged(kEjectAll), 1);
  // The eject logs the experience line just before its own line.
  EXPECT_EQ(last_events(2), (Texts{"Добавление опыта...", kEjectAll}));
  put_in(kBoardIn, "ASUS P5Q");
  // Inserting a board logs the eject line twice more, taking the count from 1 to 3. The board's
  // install line is logged once, as the last event.
  EXPECT_EQ(logged(kEjectAll), 3);
  EXPECT_EQ(logged("Установлена материнская плата..."), 1);
  EXPECT_EQ(last_events(1), Texts{"Установлена материнская плата..."});
}

}  // namespace
}  // namespace hardware
