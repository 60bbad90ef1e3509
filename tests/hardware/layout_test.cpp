// Where the computer windows and the computer shop put their controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hardware/device.h"
#include "tests/support/game_fixture.h"
#include "tests/support/places.h"

namespace {

using places::kAny;
using places::Place;

// Shared fixture for the layout tests: each test gets a game that has already been started, so its
// windows can be measured.
class HardwareLayoutTest : public fixture::GameTest {
 protected:
  // start_game runs before every test body, so whatever it sets up is in place when the expected
  // places are compared.
  HardwareLayoutTest() { start_game(); }
};

// A caption that its own place would run off its plate's face spans its button
// instead, centred: the install caption of the computer window.
TEST_F(HardwareLayoutTest, ComputerWindowChooserAndDeveloperNoteStandWhereTheirLayoutsSay) {
  // An empty control name stands for the window itself, so the first entry of each window checks
  // its outer size. "top" is the title strip across that full width, e.g. 542 for comp and 505 for
  // devsel.
  places::expect_places({
      {"comp", "", 0, 0, 542, 381},       {"comp", "top", 0, 0, 542, 16},
      {"comp", "close", 528, 0},          {"comp", "details", 8, 24},
      {"comp", "zag2l", 328, 24},         {"comp", "mbl", 16, 64},
      {"comp", "mboard", 160, 64},        {"comp", "prl", 16, 96},
      {"comp", "proc", 104, 96},          {"comp", "raml", 16, 128},
      {"comp", "ram1", 192, 128},         {"comp", "ram2l", 16, 160},
      {"comp", "ram2", 192, 160},         {"comp", "ram3l", 16, 192},
      {"comp", "ram3", 192, 192},         {"comp", "ram4l", 16, 224},
      {"comp", "ram4", 192, 224},         {"comp", "vil", 16, 256},
      {"comp", "video", 112, 256},        {"comp", "harl", 16, 288},
      {"comp", "disk", 128, 288},         {"comp", "modl", 16, 320},
      {"comp", "modem", 72, 320},         {"comp", "monl", 16, 352},
      {"comp", "monitor", 88, 352},       {"comp", "program", 312, 56, 220, 30},
      {"comp", "programl", 312, 62, 220}, {"comp", "device", 312, 104, 220, 30},
      {"comp", "devicel", 320, 110},      {"comp", "soft", 312, 152, 220, 30},
      {"comp", "softl", 342, 160},        {"comp", "internet", 496, 192, 32, 32},
      {"comp", "hard", 496, 232, 32, 32}, {"comp", "__disk", 312, 272},
      {"comp", "_disk", 498, 272},        {"comp", "z", 522, 272},
      {"comp", "link", 408, 368},

      {"devsel", "", 0, 0, 505, 386},     {"devsel", "top", 0, 0, 505, 16},
      {"devsel", "close", 488, 0},        {"devsel", "mb1", 24, 40},  // sized by its picture as the others are
      {"devsel", "mb1l", 40, 50},         {"devsel", "mb2", 264, 40, 220, 37},
      {"devsel", "mb2l", 280, 48},        {"devsel", "pr1", 24, 88, 220, 37},
      {"devsel", "pr1l", 64, 98},         {"devsel", "pr2", 264, 88, 220, 37},
      {"devsel", "pr2l", 304, 98},        {"devsel", "ram", 144, 136, 220, 37},
      {"devsel", "raml", 150, 146},       {"devsel", "v1", 24, 184, 220, 37},
      {"devsel", "v1l", 32, 194},         {"devsel", "v2", 264, 184, 220, 37},
      {"devsel", "v2l", 282, 194},        {"devsel", "hdd", 144, 232, 220, 37},
      {"devsel", "hddl", 194, 242},       {"devsel", "md", 144, 280, 220, 37},
      {"devsel", "mdl", 216, 290},        {"devsel", "mn", 144, 328, 220, 37},
      {"devsel", "mnl", 196, 338},

      {"devkomp", "", 0, 0, 389, 225},    {"devkomp", "top", 0, 0, 389, 13},
      {"devkomp", "close", 376, 0},       {"devkomp", "Label1", 16, 24},
      {"devkomp", "Label2", 16, 40},      {"devkomp", "Label3", 16, 56},
      {"devkomp", "Label4", 32, 88},      {"devkomp", "Label9", 104, 88},
      {"devkomp", "Label5", 32, 112},     {"devkomp", "Label10", 168, 112},
      {"devkomp", "Label6", 32, 136},     {"devkomp", "Label11", 120, 136},
      {"devkomp", "Label7", 32, 160},     {"devkomp", "Label12", 128, 160},
      {"devkomp", "Label8", 32, 184},     {"devkomp", "Label13", 96, 184},
  });
}

// Every page of device management holds the same controls at the same places
// on its sheet; the monitors' captions sit a little apart.
TEST_F(HardwareLayoutTest, DeviceManagementPagesStandWhereTheirLayoutSays) {
  // One tab of the device-management sheet: its list, its get and eject buttons, where their
  // captions start, and the caption/value rows beneath.
  struct Page {
    std::string list, get, eject;
    // Left edges of the get and eject captions; every page uses 472 except monitors, whose
    // captions sit at 467 and 482.
    int get_caption_left, eject_caption_left;
    std::vector<std::string> rows;  // caption and value, by pairs from y 96 down
  };
  // Each rows vector holds caption/value pairs, so its length is even. Memory has four pairs;
  // every other page has one.
  const std::vector<Page> pages = {
      {"plist", "pget", "peject", 472, 472, {"pnow1", "pnow"}},
      {"rlist",
       "rget",
       "reject",
       472,
       472,
       {"rnow1", "r1now", "Label4", "r2now", "Label5", "r3now", "Label6", "r4now"}},
      {"mblist", "mbget", "mbeject", 472, 472, {"mbnow1", "mbnow"}},
      {"vlist", "vget", "veject", 472, 472, {"vnow1", "vnow"}},
      {"hlist", "hget", "heject", 472, 472, {"Label1", "hnow"}},
      {"mdlist", "mdget", "mdeject", 472, 472, {"Label2", "mdnow"}},
      {"mnlist", "mnget", "mneject", 467, 482, {"Label3", "mnnow"}},
  };
  // Positions below are given relative to the sheet and turned into window coordinates by adding
  // the sheet's origin, read from the live control.
  const platform::Bounds sheet = devset->lists->sheet();
  // Width and height default to kAny, so caption and value entries check only their position.
  const auto on_sheet = [&sheet](const std::string& control, int left, int top, int width = kAny, int height = kAny) {
    return Place{"devset", control, sheet.left + left, sheet.top + top, width, height};
  };
  // Entries placed once per window: the window, its title strip, the lists control, and "ia",
  // which stands on the sheet outside the per-page loop.
  std::vector<Place> expected = {
      {"devset", "", 0, 0, 715, 313},
      {"devset", "top", 0, 0, 715, 16},
      {"devset", "lists", 8, 24, 705, 289},
      on_sheet("ia", 312, 112),
  };
  for (const Page& page : pages) {
    // The same five controls repeat on every page at identical sheet offsets; captions are named
    // by the button plus "l", e.g. "pget" gives "pgetl".
    expected.push_back(on_sheet(page.list, 8, 8, 297, 241));
    expected.push_back(on_sheet(page.get, 400, 16, 220, 30));
    expected.push_back(on_sheet(page.eject, 400, 56, 220, 30));
    expected.push_back(on_sheet(page.get + "l", page.get_caption_left, 24));
    expected.push_back(on_sheet(page.eject + "l", page.eject_caption_left, 64));
    // Only a page with more than one pair (memory here) puts its values at 400; the others put
    // them at 384.
    const int value_left = page.rows.size() > 2 ? 400 : 384;
    for (size_t i = 0; i < page.rows.size(); i += 2) {
      // Pairs step down 16 px from 96, so memory's four pairs land at tops 96, 112, 128 and 144.
      const int top = 96 + 16 * static_cast<int>(i / 2);
      // Both i and i + 1 are read here, which relies on rows having an even length.
      expected.push_back(on_sheet(page.rows[i], 312, top));
      expected.push_back(on_sheet(page.rows[i + 1], value_left, top));
    }
  }
  // All pages, plus the fixed entries, are checked in one call.
  places::expect_places(expected);
}

// A value of device management starts after its caption's text has ended.
TEST_F(HardwareLayoutTest, InstalledPartsStandClearOfTheirCaptions) {
  // The same caption/value pairs the page layout lists, read from the live labels so their actual
  // widths can be tested.
  const std::vector<std::pair<platform::Label*, platform::Label*>> rows = {
      {devset->pnow1, devset->pnow},   {devset->rnow1, devset->r1now},  {devset->Label4, devset->r2now},
      {devset->Label5, devset->r3now}, {devset->Label6, devset->r4now}, {devset->mbnow1, devset->mbnow},
      {devset->vnow1, devset->vnow},   {devset->Label1, devset->hnow},  {devset->Label2, devset->mdnow},
      {devset->Label3, devset->mnnow},
  };
  for (const auto& [caption, value] : rows) {
    // The caption's right edge may touch the value but not pass it. For example, a caption at 312
    // that is 72 wide ends at 384 and still passes against a value at 384.
    EXPECT_LE(caption->left() + caption->width(), value->left()) << caption->name();
    // Streaming the caption's name identifies which pair failed.
    EXPECT_EQ(caption->top(), value->top()) << caption->name();
  }
}

// The departments: a column of buttons 48 px apart from top 40, each caption
// 16 px high and 10 px below its button's top, at its own left and width.
TEST_F(HardwareLayoutTest, DepartmentsPlaceTheirCrossesButtonsAndCaptionsAsTheirLayoutsSay) {
  struct Caption {
    int left, width;
  };
  struct Shelf {
    std::string window;
    // Window size, the left of its close cross, and the left shared by every slot button in that
    // window.
    int width, height, close_left, image_left;
    // Slot names are the prefix plus a 1-based index: "mb" gives mb1, mb2 and mb3. mdshop and
    // mnshop both use "m", which is fine because each entry also names its window.
    std::string prefix;
    std::vector<Caption> captions;
  };
  // The number of captions sets how many slots are checked, e.g. four for prshop and two for
  // mdshop.
  const std::vector<Shelf> shelves = {
      {"mbshop", 289, 189, 272, 8, "mb", {{16, 265}, {17, 264}, {16, 265}}},
      {"mbshop2", 289, 189, 272, 8, "mb", {{16, 265}, {15, 266}, {16, 265}}},
      {"prshop", 337, 264, 322, 32, "pr", {{36, 269}, {36, 269}, {36, 269}, {42, 258}}},
      {"prshop2", 337, 264, 322, 32, "pr", {{42, 263}, {40, 265}, {40, 265}, {40, 265}}},
      {"mdshop", 306, 152, 288, 16, "m", {{24, 257}, {24, 265}}},
      {"rshop", 289, 236, 272, 8, "r", {{18, 263}, {13, 268}, {16, 265}, {16, 265}}},
      {"vshop", 289, 236, 272, 8, "v", {{19, 262}, {16, 265}, {18, 255}, {16, 265}}},
      {"vshop2", 289, 236, 272, 8, "v", {{12, 269}, {12, 269}, {16, 265}, {12, 269}}},
      {"hshop", 289, 236, 272, 8, "h", {{16, 265}, {18, 263}, {16, 265}, {16, 265}}},
      {"mnshop", 289, 193, 272, 8, "m", {{16, 265}, {14, 267}, {16, 265}}},
  };
  std::vector<Place> expected;
  for (const Shelf& shelf : shelves) {
    expected.push_back({shelf.window, "", 0, 0, shelf.width, shelf.height});
    // Every close cross is expected at the top edge, 10 by 16.
    expected.push_back({shelf.window, "close", shelf.close_left, 0, 10, 16});
    for (size_t i = 0; i < shelf.captions.size(); ++i) {
      const std::string slot = shelf.prefix + std::to_string(i + 1);
      // For the third slot (i = 2), the button top is 40 + 96 = 136 and its caption top is 146.
      const int top = 40 + 48 * static_cast<int>(i);
      // Every slot button is 275 by 37, whatever its left.
      expected.push_back({shelf.window, slot, shelf.image_left, top, 275, 37});
      expected.push_back({shelf.window, slot + "l", shelf.captions[i].left, top + 10, shelf.captions[i].width, 16});
    }
  }
  places::expect_places(expected);
}

}  // namespace
