/*
 * Tests the button sets that swap a picture for each pointer state, and the fitting of captions
 * onto button plates. The main-menu fixture drives the real menu buttons through simulated pointer
 * moves, presses and releases, then reads back the file each picture shows. A small two-button
 * window compares the switching modes on their own. The caption tests place labels on one plate
 * 220 px wide and check the position, alignment and letter height that fit_caption leaves them
 * with.
 */
#include "ui/buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/main.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "screen/message.h"
#include "screen/play.h"
#include "tests/support/game_fixture.h"
#include "ui/window.h"

namespace {

using namespace platform::testing;

// The picture a button shows, by file name.
std::string picture(const platform::Image* image) {
  // Keeps everything after the last slash; with no slash, rfind gives npos, and npos + 1 wraps to
  // 0, so the whole name is kept.
  const std::string& file = image->file();
  return file.substr(file.rfind('/') + 1);
}

class MenuButtonsTest : public fixture::GameTest {
 protected:
  // Starts a game and shows the main menu, so every test begins from the menu as shown.
  MenuButtonsTest() {
    start_game();
    Form1->show();
  }

  // Every button of the main menu with its caption label.
  std::vector<std::pair<platform::Image*, platform::Label*>> rows() const {
    // Pairs each menu picture with its caption label; the order only sets the order the checks run
    // in.
    return {{Form1->game, Form1->gamel}, {Form1->load, Form1->loadl}, {Form1->save, Form1->savel},
            {Form1->help, Form1->helpl}, {Form1->set, Form1->setl},   {Form1->close, Form1->closel}};
  }

  // `active` shows menu_<state>, every other button is idle.
  void expect_pictures(const platform::Image* active, int state, const char* when) const {
    for (const auto& [image, label] : rows()) {
      // The active picture must show the given state, e.g. 2 for menu_2.jpg, and all others must
      // show 1; with active null no image matches, so state is unused.
      const std::string expected = "menu_" + std::to_string(image == active ? state : 1) + ".jpg";
      EXPECT_EQ(picture(image), expected) << image->name() << " " << when;
    }
  }
};

TEST_F(MenuButtonsTest, ShowingTheMenuIdlesEveryButton) { expect_pictures(nullptr, 1, "at show"); }

TEST_F(MenuButtonsTest, PointerOverAButtonOrItsCaptionLightsItAndIdlesTheRest) {
  // Saving is off before a game starts; its disabled button takes no pointer.
  for (const auto& [image, label] : rows()) {
    if (image == Form1->save) continue;
    mouse_move(*image);
    expect_pictures(image, 2, "pointer over the picture");
    // Crossing the window's background between picture and caption idles the row, so the second
    // check proves the caption lights its picture on its own.
    mouse_move(*Form1);
    mouse_move(*label);
    expect_pictures(image, 2, "pointer over the caption");
  }
}

TEST_F(MenuButtonsTest, PressShowsPressedAndReleaseIdlesTheWholeRow) {
  mouse_move(*Form1->game);
  // The press on set comes while game is still lit by the pointer, so it must idle game and leave
  // only set pressed on menu_3; the release then idles the whole row.
  mouse_down(*Form1->set);
  expect_pictures(Form1->set, 3, "pressed");
  mouse_up(*Form1->set);
  expect_pictures(nullptr, 1, "released");
}

TEST_F(MenuButtonsTest, TheCaptionActsAsItsButton) {
  mouse_down(*Form1->loadl);
  expect_pictures(Form1->load, 3, "caption pressed");
  mouse_up(*Form1->loadl);
  expect_pictures(nullptr, 1, "caption released");
  // Down and up on the caption make one click, and its click sound is the only sound played.
  EXPECT_EQ(sound.played, std::vector<std::string>{"click.wav"});
}

TEST_F(MenuButtonsTest, PointerOverTheBackgroundOrTitleIdlesEveryButton) {
  mouse_move(*Form1->game);
  mouse_move(*Form1);
  expect_pictures(nullptr, 1, "over the background");
  mouse_move(*Form1->help);
  mouse_move(*Form1->top);
  expect_pictures(nullptr, 1, "over the title");
}

TEST_F(MenuButtonsTest, AMissingPictureShowsOneErrorAndKeepsThePicture) {
  // With the pointer-over picture gone, loading state 2 for game fails.
  platform::delete_file(program_path("data/buttons/menu_2.jpg"));
  mouse_move(*Form1->game);
  // Exactly one error is expected, and it must name the missing file, while game keeps its idle
  // picture.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("menu_2.jpg"), std::string::npos) << errors[0];
  EXPECT_EQ(picture(Form1->game), "menu_1.jpg");
}

// Two buttons with pictures of their own: A shows menu_*, B main_*.
class TwoButtons : public ui::Window {
 public:
  // Registers both images with no captions and no action, makes a move over the window's
  // background reset the set, then resets it so a starts on menu_1 and b on main_1. The set's
  // handlers capture its own address and a button index, so the set must stay where it was built.
  explicit TwoButtons(ui::Switching mode) : ui::Window("two_buttons", 300, 100), buttons_(mode) {
    a = add<platform::Image>("a", platform::Bounds{10, 30, 100, 30});
    b = add<platform::Image>("b", platform::Bounds{150, 30, 100, 30});
    buttons_.add(a, "menu", {}, nullptr);
    buttons_.add(b, "main", {}, nullptr);
    buttons_.idle_on_move(*this);
    buttons_.reset();
  }
  platform::Image* a;
  platform::Image* b;

 private:
  ui::ButtonSet buttons_;
};

using SingleButtonsTest = fixture::GameTest;

TEST_F(SingleButtonsTest, OnlyTheButtonUnderThePointerChanges) {
  start_game();
  struct Case {
    const char* mode_name;
    ui::Switching mode;
    const char* b_after_release_of_a;
  };
  for (const auto& c : std::vector<Case>{{"Single", ui::Switching::Single, "main_2.jpg"},
                                         {"SingleReleaseAll", ui::Switching::SingleReleaseAll, "main_1.jpg"}}) {
    TwoButtons window(c.mode);
    window.show();
    // In both modes a pointer-over or press loads only the target's picture, so after moving over
    // a and then b both stay lit (menu_2, main_2), and pressing a leaves b on main_2.
    mouse_move(*window.a);
    mouse_move(*window.b);
    EXPECT_EQ(picture(window.a), "menu_2.jpg") << c.mode_name;
    EXPECT_EQ(picture(window.b), "main_2.jpg") << c.mode_name;
    mouse_down(*window.a);
    EXPECT_EQ(picture(window.a), "menu_3.jpg") << c.mode_name;
    EXPECT_EQ(picture(window.b), "main_2.jpg") << c.mode_name;
    mouse_up(*window.a);
    EXPECT_EQ(picture(window.a), "menu_1.jpg") << c.mode_name;
    // Single reloads only the released a, so b keeps main_2; SingleReleaseAll calls reset, so b
    // drops to main_1.
    EXPECT_EQ(picture(window.b), c.b_after_release_of_a) << c.mode_name;
    // The background's move handler resets the set, which idles b in either mode.
    mouse_move(window);
    EXPECT_EQ(picture(window.b), "main_1.jpg") << c.mode_name;
  }
}

}  // namespace

namespace {

class OtherButtonsTest : public fixture::GameTest {
 protected:
  OtherButtonsTest() { start_game(); }
};

TEST_F(OtherButtonsTest, TheMainScreensBackgroundIdlesTheQuickIconsToo) {
  // The main screen's quick icons use .bmp pictures, so their files are matched by ending as
  // qe_2.bmp and qe_1.bmp.
  platform::testing::mouse_move(*menu->qexit);
  ASSERT_TRUE(menu->qexit->file().ends_with("qe_2.bmp"));
  platform::testing::mouse_move(*menu->wnd);
  EXPECT_TRUE(menu->qexit->file().ends_with("qe_1.bmp"));
}

TEST_F(OtherButtonsTest, TheInformationBoxIdlesItsButtonOverItsHeadingAndIcon) {
  // Each pass lights ok first and then moves over the heading or the icon, so each of the two must
  // idle it on its own.
  for (platform::Control* calm : std::initializer_list<platform::Control*>{mess->Label1, mess->Image2}) {
    platform::testing::mouse_move(*mess->ok);
    ASSERT_TRUE(mess->ok->file().ends_with("mes_2.jpg"));
    platform::testing::mouse_move(*calm);
    EXPECT_TRUE(mess->ok->file().ends_with("mes_1.jpg")) << calm->name();
  }
}

}  // namespace

namespace {

// One plate as wide as the choosers' doors, from x 20 to 240: its face with
// air to spare takes a text from x 24 to 236.
class PlateWindow : public ui::Window {
 public:
  PlateWindow() : ui::Window("plate_window", 300, 100) {
    plate = add<platform::Image>("plate", platform::Bounds{20, 30, 220, 37});
  }
  platform::Image* plate;
};

using CaptionFitTest = fixture::GameTest;

// A caption keeps its own place and letter while its text fits there; one
// that runs off the face is centred across the plate; only a text too long
// for the plate even centred gets a smaller letter.
TEST_F(CaptionFitTest, ACaptionMovesOrShrinksOnlyWhenItMust) {
  struct Case {
    const char* text;
    int own_left;
    bool centred;
    bool smaller;
  };
  // Traced through keeps_clear, which allows text from 24 to 236: Игры at 30 stays put. At 22 its
  // left is below 24, so the label becomes a centred line from x 20, 220 wide. The long text fits
  // from 26, but from 40 the cases expect it past 236, so it is centred. The last text is expected
  // past 236 even when centred, so its letter shrinks one step at a time, never below 10.
  const Case cases[] = {
      {"Игры", 30, false, false},
      {"Игры", 22, true, false},
      {"Оперативная память DDR II", 26, false, false},
      {"Оперативная память DDR II", 40, true, false},
      {"Установка\\Удаление софта и игр", 30, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.own_left));
    PlateWindow window;
    const platform::Label* caption = ui::add_caption_at(window, "caption", *window.plate, c.own_left, 40, c.text);
    // Centring keeps the caption's top, because the new line takes top() from the placed label.
    EXPECT_EQ(caption->top(), 40);
    EXPECT_EQ(caption->left(), c.centred ? 20 : c.own_left);
    EXPECT_EQ(caption->alignment(), c.centred ? platform::Alignment::Center : platform::Alignment::Left);
    if (c.centred) {
      // A centred caption spans the plate exactly, since fit_caption gives it the plate's left and
      // width.
      EXPECT_EQ(caption->width(), 220);
    }
    if (c.smaller) {
      // 13 is the letter the cases expect from the window's font, which fit_caption restores
      // before each fit.
      EXPECT_LT(caption->font().height, 13);
    } else {
      EXPECT_EQ(caption->font().height, 13);
    }
  }
}

// A caption fitted again after its text changed starts from its own place and
// letter, not from where the last text put it.
TEST_F(CaptionFitTest, ACaptionFittedAgainStartsFromItsOwnPlaceAndLetter) {
  const std::string too_long = "Установка\\Удаление софта и игр";
  PlateWindow window;
  // Made at a place of its own, so its designed width is 0, and refitting calls place_caption to
  // return it to x 30, left-aligned and auto-sized.
  platform::Label* placed = ui::add_caption_at(window, "placed", *window.plate, 30, 40, too_long);
  // add_caption designs it as the plate's full line, so refitting keeps it centred across 220 px.
  platform::Label* centred = ui::add_caption(window, "centred", *window.plate, too_long);
  ASSERT_LT(placed->font().height, 13);
  ASSERT_LT(centred->font().height, 13);
  for (platform::Label* caption : {placed, centred}) {
    caption->set_caption("Игры");
    // Refitting first restores the window's letter height, so the short text is no longer shrunk.
    ui::fit_caption(*caption, *window.plate);
    EXPECT_EQ(caption->font().height, 13) << caption->name();
  }
  EXPECT_EQ(placed->left(), 30);
  EXPECT_EQ(placed->alignment(), platform::Alignment::Left);
  // Auto-sized again, the placed label is as wide as its text.
  EXPECT_EQ(placed->width(), placed->text_width());
  EXPECT_EQ(centred->left(), 20);
  EXPECT_EQ(centred->width(), 220);
}

}  // namespace
