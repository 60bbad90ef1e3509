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
  std::vector<Return> returns() const { return {{afisha, afisha->close, menu}, {skills, skills->close, person}}; }
};

TEST_F(WindowTest, TheCrossDarkensWhilePressedThenClosesBackToItsWindow) {
  for (const auto& r : returns()) {
    sound.played.clear();
    r.window->show();
    mouse_down(*r.cross);
    EXPECT_EQ(r.cross->font().color, platform::clBlack) << r.window->name();
    EXPECT_TRUE(r.window->visible()) << r.window->name();
    mouse_up(*r.cross);
    EXPECT_EQ(r.cross->font().color, platform::clWhite) << r.window->name();
    EXPECT_EQ(sound.played, Names{"close.wav"}) << r.window->name();
    EXPECT_FALSE(r.window->visible()) << r.window->name();
    EXPECT_TRUE(r.back_to->visible()) << r.window->name();
  }
}

TEST_F(WindowTest, APressThatLeavesTheCrossClosesNothing) {
  afisha->show();
  mouse_down(*afisha->close);
  mouse_up(*afisha->close, platform::MouseButton::Left, -5, -5);
  EXPECT_EQ(afisha->close->font().color, platform::clWhite);
  EXPECT_TRUE(afisha->visible());
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(WindowTest, OnlyALeftPressOnTheTitleOrBackgroundMovesTheWindow) {
  struct Case {
    const char* where;
    const char* window;
    std::function<void(platform::MouseButton)> press;
  };
  const std::vector<Case> places = {
      {"title", "afisha", [](platform::MouseButton b) { mouse_down(*afisha->top, b); }},
      {"background", "afisha", [](platform::MouseButton b) { mouse_down(*afisha, b, 200, 200); }},
      {"main menu logo", "Form1", [](platform::MouseButton b) { mouse_down(*Form1->logo, b); }},
  };
  afisha->show();
  Form1->show();
  for (const auto& place : places) {
    for (auto button : {platform::MouseButton::Right, platform::MouseButton::Middle}) {
      place.press(button);
      EXPECT_TRUE(moved_windows.empty()) << place.where;
    }
    place.press(platform::MouseButton::Left);
    EXPECT_EQ(moved_windows, Names{place.window}) << place.where;
    moved_windows.clear();
  }
}

TEST_F(WindowTest, APressOnAButtonDoesNotMoveTheWindow) {
  Form1->show();
  mouse_down(*Form1->load);
  mouse_down(*Form1->loadl);
  EXPECT_TRUE(moved_windows.empty());
}

TEST_F(WindowTest, MessageBoxesTakeTheShapeOfTheirBackgroundWithoutTheRedMargins) {
  for (platform::Form* box : std::initializer_list<platform::Form*>{mes, mess, ques}) {
    EXPECT_FALSE(shape_covers(*box, 0, 0)) << box->name() << ": the corner is pure red margin";
    EXPECT_TRUE(shape_covers(*box, box->width() / 2, box->height() / 2)) << box->name();
  }
  EXPECT_TRUE(shape_covers(*menu, 0, 0)) << "an unshaped window is whole";
}

}  // namespace
