// Where the software windows and the software shop put their controls.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "software/setupedsoft.h"
#include "tests/support/game_fixture.h"
#include "tests/support/places.h"

namespace {

using places::Place;

class SoftwareLayoutTest : public fixture::GameTest {
 protected:
  // Each test starts from a game already begun, so the windows it reads places from exist.
  SoftwareLayoutTest() { start_game(); }
};

TEST_F(SoftwareLayoutTest, InstallSummaryGamesAndChooserStandWhereTheirLayoutsSay) {
  // Each entry names a window and a control, then left and top and, on some, width and height. The
  // entry with an empty control name carries the window's own size.
  std::vector<Place> expected = {
      {"softset", "", 0, 0, 497, 329},
      {"softset", "top", 0, 0, 497, 16},
      {"softset", "close", 482, 0},
      {"softset", "Label1", 8, 16},
      {"softset", "Label2", 368, 16},
      {"softset", "nseted", 0, 32, 153, 297},
      {"softset", "seted", 344, 32, 153, 297},
      {"softset", "setup", 172, 56, 150, 30},
      {"softset", "setupl", 200, 62},
      {"softset", "del", 172, 176, 150, 30},
      {"softset", "dell", 212, 182},

      {"ssoft", "", 0, 0, 447, 302},
      {"ssoft", "top", 0, 0, 447, 16},
      {"ssoft", "close", 432, 0},
      {"ssoft", "Label1", 16, 40},
      {"ssoft", "Label2", 16, 72},
      {"ssoft", "Label6", 16, 104},
      {"ssoft", "Label7", 16, 136},
      {"ssoft", "Label3", 16, 168},
      {"ssoft", "Label4", 16, 200},
      {"ssoft", "Label5", 16, 232},
      {"ssoft", "game", 16, 264, 150, 30},
      {"ssoft", "gamel", 72, 270},

      {"games", "", 0, 0, 367, 281},
      {"games", "top", 0, 0, 367, 16},
      {"games", "close", 352, 0},
      {"games", "games", 0, 16, 193, 265},
      {"games", "play", 208, 32},
      {"games", "playl", 254, 38},

      {"softsel", "", 0, 0, 249, 268},
      {"softsel", "top", 0, 0, 249, 16},
      {"softsel", "close", 232, 0},
      {"softsel", "os", 16, 40, 220, 37},
      {"softsel", "osl", 34, 50},
      {"softsel", "office", 16, 96, 220, 37},
      {"softsel", "officel", 56, 106},
      {"softsel", "komp", 16, 152, 220, 37},
      {"softsel", "kompl", 72, 162},
      {"softsel", "games", 16, 208, 220, 37},
      {"softsel", "gamesl", 104, 218},
  };
  // Nine install cells, p1 to p9, step 20 px from left 160, so p9 sits at 160 + 20 * 8 = 320. Each
  // is 19 wide, which leaves a 1 px gap between neighbours.
  for (int i = 0; i < 9; ++i) expected.push_back({"softset", "p" + std::to_string(i + 1), 160 + 20 * i, 120, 19, 17});
  // The games window has eight cells from left 200, so p8 sits at 200 + 20 * 7 = 340, on the same
  // 19 x 17 size.
  for (int i = 0; i < 8; ++i) expected.push_back({"games", "p" + std::to_string(i + 1), 200 + 20 * i, 80, 19, 17});
  // The checks run only once the list is complete, after both loops have added the cells.
  places::expect_places(expected);
}

// The summary's values stand at their own columns; where our letter runs a
// caption on past its value's column, the value follows just after the caption.
TEST_F(SoftwareLayoutTest, SummaryValuesStandAtTheirColumnsOrJustAfterTheirCaptions) {
  // Each row pairs a summary caption with its value label and the column where the value should
  // start.
  const std::vector<std::pair<std::pair<platform::Label*, platform::Label*>, int>> rows = {
      {{ssoft->Label1, ssoft->os}, 192},        {{ssoft->Label2, ssoft->kompilerc}, 136},
      {{ssoft->Label6, ssoft->kompilerp}, 152}, {{ssoft->Label7, ssoft->kompilerphp}, 136},
      {{ssoft->Label3, ssoft->office}, 136},
  };
  for (const auto& [labels, column] : rows) {
    const auto& [caption, value] = labels;
    SCOPED_TRACE(value->name());
    // The value sits on its caption's line.
    EXPECT_EQ(value->top(), caption->top());
    const int caption_end = caption->left() + caption->width();
    // Take a caption at left 16 and width 100: it ends at 116, which is within column 136, so the
    // value must stand exactly at 136. If the caption ran to 140 instead, the else branch applies.
    if (caption_end <= column) {
      EXPECT_EQ(value->left(), column);
    } else {
      // A caption that overruns its column pushes the value past the caption's end, by at most 8
      // px: 141 to 148 for a caption ending at 140.
      EXPECT_GT(value->left(), caption_end);
      EXPECT_LE(value->left(), caption_end + 8);
    }
  }
}

// The departments' buttons are 220 x 37 pictures; each caption is 16 px high,
// at its own left, top and width.
TEST_F(SoftwareLayoutTest, DepartmentsPlaceTheirCrossesButtonsAndCaptionsAsTheirLayoutsSay) {
  // One department button: the picture's left and top, plus its caption label's left, top and
  // width.
  struct Slot {
    std::string image;
    int left, top;
    int caption_left, caption_top, caption_width;
  };
  // One department window: its size, its close button's left, and its buttons in order.
  struct Shelf {
    std::string window;
    int width, height, close_left;
    std::vector<Slot> slots;
  };
  const std::vector<Shelf> shelves = {
      {"osshop",
       281,
       269,
       266,
       {
           {"linux", 32, 56, 32, 66, 225},
           {"xp", 32, 104, 30, 114, 227},
           {"basic", 32, 152, 34, 162, 214},
           {"ult", 32, 200, 34, 210, 223},
       }},
      {"textshop",
       250,
       208,
       236,
       {
           {"ch", 16, 40, 18, 50, 223},
           {"open", 16, 88, 14, 98, 227},
           {"ms", 16, 136, 12, 146, 229},
       }},
      {"kshop",
       265,
       345,
       248,
       {
           {"gnu", 24, 40, 22, 48, 227},
           {"pas", 24, 88, 24, 96, 225},
           {"phpm", 24, 136, 26, 144, 223},
           {"ms", 24, 184, 24, 192, 225},
           {"del", 24, 232, 20, 240, 229},
           {"php5", 24, 280, 24, 288, 225},
       }},
      {"gameshop",
       514,
       300,
       498,
       {
           {"pr1", 24, 40, 22, 50, 227},
           {"pr2", 272, 40, 272, 50, 225},
           {"gta", 24, 96, 24, 106, 225},
           {"mm", 272, 96, 272, 106, 225},
           {"aoe", 24, 152, 24, 162, 225},
           {"fear", 272, 152, 272, 162, 225},
           {"fifa", 24, 208, 24, 218, 225},
           {"nfs", 272, 208, 274, 218, 223},
           {"tdu", 24, 256, 24, 266, 225},
       }},
  };
  // Only the gameshop window has Label1, so it is added here rather than in the loop.
  std::vector<Place> expected = {{"gameshop", "Label1", 288, 264, 185, 13}};
  for (const Shelf& shelf : shelves) {
    expected.push_back({shelf.window, "", 0, 0, shelf.width, shelf.height});
    expected.push_back({shelf.window, "top", 0, 0, shelf.width, 16});
    // Every close button is 10 x 16 on the top edge. For osshop, 266 + 10 = 276, inside the
    // window's width of 281.
    expected.push_back({shelf.window, "close", shelf.close_left, 0, 10, 16});
    for (const Slot& slot : shelf.slots) {
      expected.push_back({shelf.window, slot.image, slot.left, slot.top, 220, 37});
      // The caption's name is the picture's name plus "l", so "linux" becomes "linuxl". Its height
      // is always 16 and its width comes from the table.
      expected.push_back({shelf.window, slot.image + "l", slot.caption_left, slot.caption_top, slot.caption_width, 16});
    }
  }
  places::expect_places(expected);
}

}  // namespace
