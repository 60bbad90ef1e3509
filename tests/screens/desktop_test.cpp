// What the desktop does to the game: minimising, its close question, its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "screen/gamer.h"
#include "screen/play.h"
#include "tests/screens/screen_fixture.h"

namespace screens {
namespace {

using namespace platform::testing;
using Texts = std::vector<std::string>;

class DesktopTest : public ScreenTest {
 protected:
  DesktopTest() {
    start_at_main_menu();
    start_new_game();
  }
};

TEST_F(DesktopTest, TheMainScreenComesBackNormalAfterAMinimise) {
  struct Way {
    const char* name;
    void (*there_and_back)();
  };
  const Way ways[] = {
      {"main menu and continue",
       [] {
         click(*menu->main);
         click(*Form1->game);
       }},
      {"character sheet and back",
       [] {
         click(*menu->player);
         click(*person->close);
       }},
  };
  for (const Way& way : ways) {
    click(*menu->min);
    ASSERT_TRUE(minimized(*menu)) << way.name;
    way.there_and_back();
    EXPECT_TRUE(menu->visible()) << way.name;
    EXPECT_FALSE(minimized(*menu)) << way.name;
  }
}

TEST_F(DesktopTest, TheToolkitsOwnBoxesSpeakRussian) { EXPECT_EQ(question_box_buttons(), (Texts{"&Да", "&Нет"})); }

// The clock ends the game while the player looks at one of the toolkit's
// own boxes or menus: the game must end, the box with it.
class GameOverUnderAToolkitBox : public DesktopTest {
 protected:
  bool ended_with_the_box_closed(void (*open_box)()) {
    bool still_open = false;
    post_to_loop([] { tarv->end_game(); });
    post_to_loop([&] { still_open = close_toolkit_boxes(); });
    open_box();
    return platform::app().terminated() && !still_open;
  }
};

TEST_F(GameOverUnderAToolkitBox, TheDesktopsCloseQuestion) {
  platform::services().question_box = nullptr;  // the toolkit's real box
  EXPECT_TRUE(ended_with_the_box_closed([] { request_close(*menu); }));
}

TEST_F(GameOverUnderAToolkitBox, TheIconsMenu) {
  platform::services().modal_responder = nullptr;  // the toolkit's real menu
  EXPECT_TRUE(ended_with_the_box_closed([] { click(*menu->ico); }));
}

}  // namespace
}  // namespace screens
