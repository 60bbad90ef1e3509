/*
 * Tests behaviour the game's windows share. A closing cross darkens while pressed and closes only
 * on a release over it. A window moves only on a left drag of more than a few pixels on chosen
 * handles, and the main screen icon tells a click from a drag. Message boxes are shaped to their
 * background. Moves are read from the fixture's moved_windows list, which the checks empty after
 * each expected move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "career/skill.h"
#include "platform/testing.h"
#include "screen/af.h"
#include "screen/gamer.h"
#include "screen/imes.h"
#include "screen/message.h"
#include "screen/mini.h"
#include "screen/play.h"
#include "screen/qmes.h"
#include "tests/support/game_fixture.h"

namespace {

using namespace platform::testing;
using Names = std::vector<std::string>;

class WindowTest : public fixture::GameTest {
 protected:
  WindowTest() { start_game(); }

  // Windows whose cross goes back to another window.
  struct Return {
    platform::Form* window;
    platform::Label* cross;
    platform::Form* back_to;
  };
  // Pairs each cross with the window its release must reveal: the poster goes back to the main
  // screen, the skills window to the character sheet.
  std::vector<Return> returns() const { return {{afisha, afisha->close, menu}, {skills, skills->close, person}}; }
};

TEST_F(WindowTest, TheCrossDarkensWhilePressedThenClosesBackToItsWindow) {
  for (const auto& r : returns()) {
    sound.played.clear();
    r.window->show();
    mouse_down(*r.cross);
    // Black while held, with the window still open, because closing waits for the release.
    EXPECT_EQ(r.cross->font().color, platform::clBlack) << r.window->name();
    EXPECT_TRUE(r.window->visible()) << r.window->name();
    mouse_up(*r.cross);
    EXPECT_EQ(r.cross->font().color, platform::clWhite) << r.window->name();
    // The release closes with the close sound and shows the window behind.
    EXPECT_EQ(sound.played, Names{"close.wav"}) << r.window->name();
    EXPECT_FALSE(r.window->visible()) << r.window->name();
    EXPECT_TRUE(r.back_to->visible()) << r.window->name();
  }
}

TEST_F(WindowTest, APressThatLeavesTheCrossClosesNothing) {
  afisha->show();
  mouse_down(*afisha->close);
  // Released 5 px up and left of the cross's origin, outside it, so nothing closes, yet the colour
  // still returns to white.
  mouse_up(*afisha->close, platform::MouseButton::Left, -5, -5);
  EXPECT_EQ(afisha->close->font().color, platform::clWhite);
  EXPECT_TRUE(afisha->visible());
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(WindowTest, OnlyALeftDragOfAFewPixelsOnAHandleMovesTheWindow) {
  struct Case {
    const char* where;
    const char* window;
    std::function<void(int, platform::MouseButton)> drag_by;
  };
  // Turns a control into a drag of d pixels down and right with a given button.
  const auto on = [](platform::Control* c) { return [c](int d, platform::MouseButton b) { drag(*c, d, d, b); }; };
  const std::vector<Case> handles = {
      {"title", "afisha", on(afisha->top)},
      {"background", "afisha", [](int d, platform::MouseButton b) { drag(*afisha, d, d, b); }},
      {"main menu logo", "Form1", on(Form1->logo)},
      {"main screen icon", "menu", on(menu->ico)},
      {"mini-game countdown", "lines", on(lines->t)},
  };
  // All four windows are shown first, so every handle is on screen.
  for (platform::Form* f : std::initializer_list<platform::Form*>{afisha, Form1, menu, lines}) f->show();
  for (const auto& handle : handles) {
    for (auto button : {platform::MouseButton::Right, platform::MouseButton::Middle}) {
      handle.drag_by(20, button);
      EXPECT_TRUE(moved_windows.empty()) << handle.where;
      menu->pm.choose("");  // a right press on the icon opens its menu: close it
    }
    // A 1 px left drag counts as a click and moves nothing, while 20 px must move exactly the
    // handle's window.
    handle.drag_by(1, platform::MouseButton::Left);  // a hand that trembles clicks
    EXPECT_TRUE(moved_windows.empty()) << handle.where;
    menu->pm.choose("");
    handle.drag_by(20, platform::MouseButton::Left);
    EXPECT_EQ(moved_windows, Names{handle.window}) << handle.where;
    // Cleared so the next handle's checks start from an empty list.
    moved_windows.clear();
  }
}

TEST_F(WindowTest, AClickOnTheMainScreenIconOpensItsMenuADragDoesNot) {
  menu->show();
  // A 20 px drag moves the main screen but leaves the popup shut; the later click opens it without
  // adding a move.
  drag(*menu->ico, 20, 0);
  EXPECT_FALSE(menu->pm.popped_up());
  click(*menu->ico);
  EXPECT_TRUE(menu->pm.popped_up());
  EXPECT_EQ(moved_windows, Names{"menu"});
}

TEST_F(WindowTest, APressOnAButtonDoesNotMoveTheWindow) {
  Form1->show();
  mouse_down(*Form1->load);
  // Pressing a button's picture or its caption starts no window move.
  mouse_down(*Form1->loadl);
  EXPECT_TRUE(moved_windows.empty());
}

TEST_F(WindowTest, MessageBoxesTakeTheShapeOfTheirBackgroundWithoutTheRedMargins) {
  for (platform::Form* box : std::initializer_list<platform::Form*>{mes, mess, ques}) {
    // Each box's shape is tested at a corner, which must be cut away, and at the centre, which
    // must stay.
    EXPECT_FALSE(shape_covers(*box, 0, 0)) << box->name() << ": the corner is pure red margin";
    EXPECT_TRUE(shape_covers(*box, box->width() / 2, box->height() / 2)) << box->name();
  }
  // The main screen has no shape, so even its corner belongs to it.
  EXPECT_TRUE(shape_covers(*menu, 0, 0)) << "an unshaped window is whole";
}

}  // namespace
