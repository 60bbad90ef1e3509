// What the desktop does to the game: minimising, its close question, its texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "screen/gamer.h"
#include "screen/imes.h"
#include "screen/message.h"
#include "screen/play.h"
#include "screen/qmes.h"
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

// The clock runs on behind the main screen's icon menu, so a box may open
// while the menu is up: the box, not the window beneath, takes the focus,
// and Enter where the platform sends it answers the box.
TEST_F(DesktopTest, ABoxThatOpensUnderTheIconsMenuTakesTheFocus) {
  struct Case {
    const char* what;
    std::function<void()> opens;
    platform::Form* box;
  };
  const std::vector<Case> cases = {
      {"game message from the clock",
       [this] {
         menu->funny->set_caption("25");
         clock.advance(2000);  // one step of the mood's decay: the low mood warning
       },
       mes},
      {"information box", [] { tarv->show_info("Сведения"); }, mess},
      {"exit question", [] { tarv->ask_exit(); }, ques},  // Enter is yes: the game ends, so it comes last
  };
  platform::services().modal_responder = nullptr;  // the toolkit's own menu, the boxes' own loops
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool active_box = false, answered = false;
    int waits = 0;
    std::function<void()> when_open = [&] {
      if (!c.box->modal() && ++waits < 100) return post_to_loop(when_open);
      platform::app().process_messages();  // the platform's activation
      active_box = active(*c.box);
      press_key_at_focus(platform::kKeyReturn);
      answered = !c.box->modal();
      if (!answered) c.box->close();
    };
    post_to_loop(c.opens);  // runs in the menu's loop
    post_to_loop(when_open);
    click(*menu->ico);
    close_toolkit_boxes();
    EXPECT_TRUE(active_box);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(c.box->visible());
  }
  EXPECT_TRUE(platform::app().terminated());
}

}  // namespace
}  // namespace screens
