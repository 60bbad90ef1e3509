/*
 * Plays the mini-game window lines, opened from the main screen's icon menu, under the virtual
 * clock. The first click on its panel starts two timers: one lowers the bar by one every 65 ms and
 * the other counts down once a second from 30. Each click raises the bar by two. The tests cover
 * opening and closing while idle, a lost attempt costing five mood, a loss with the last five mood
 * ending the game, and a held bar winning five mood up to the cap. Each message box is answered by
 * registering a handler with answer_next_modal before the clock is advanced into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/class.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "screen/imes.h"
#include "screen/mini.h"
#include "screen/play.h"
#include "tests/screens/screen_fixture.h"

namespace {

using namespace platform::testing;
using Names = std::vector<std::string>;
using screens::last_messages;

// The bar drops one step per decay tick, so 100 ticks from full make the 6.5 s of the lose test.
constexpr int kDecayMs = 65;
constexpr int kCountdownMs = 1000;

class MiniGameTest : public screens::ScreenTest {
 protected:
  // The mood is set in the config before the game starts, so the new game begins with it.
  void start_with_mood(const char* mood) {
    config.set("Fun", mood);
    start_at_main_menu();
    start_new_game();
  }

  // As the player opens it: the icon's menu, item "Мини-игра".
  void open_mini_game() {
    click(*menu->ico);
    ASSERT_TRUE(menu->pm.popped_up());
    menu->pm.choose("N7");
  }

  // The next game message box: remember its text and press OK.
  void answer_message(std::vector<std::string>& seen) {
    // Registers a handler for the next modal box, which opens later during a click or a clock
    // advance; the handler checks that the box is the game's message box mes.
    answer_next_modal([&seen](platform::Form& box) {
      EXPECT_EQ(&box, mes);
      seen.push_back(mes->text->caption());
      click(*mes->ok);
    });
  }

  bool idle() const {
    // Idle means both timers are off, the close cross can be used, the bar is full at 100 and the
    // countdown shows 30.
    return !lines->time.enabled() && !lines->ttime.enabled() && lines->close->enabled() &&
           lines->line->position() == 100 && lines->t->caption() == "30";
  }

  std::vector<std::string> messages;
};

TEST_F(MiniGameTest, OpensIdleWithTheMainClockStoppedAndTheIdleCrossGoesBack) {
  start_with_mood("30");
  open_mini_game();
  EXPECT_TRUE(lines->visible());
  EXPECT_FALSE(menu->visible());
  EXPECT_FALSE(menu->ttime.enabled());
  EXPECT_TRUE(idle());

  click(*lines->close);
  EXPECT_FALSE(lines->visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(menu->ttime.enabled());
}

TEST_F(MiniGameTest, FirstClickStartsTheAttemptAndLocksTheCross) {
  start_with_mood("30");
  open_mini_game();
  click(*lines->panel);
  EXPECT_TRUE(lines->time.enabled());
  EXPECT_TRUE(lines->ttime.enabled());
  EXPECT_FALSE(lines->close->enabled());
  EXPECT_EQ(lines->line->position(), 100);

  clock.advance(10 * kDecayMs);
  // Ten decay ticks take the bar from 100 to 90; a click adds 2, and a double click counts as two
  // clicks and adds 4.
  EXPECT_EQ(lines->line->position(), 90);
  click(*lines->panel);
  EXPECT_EQ(lines->line->position(), 92);
  // Quick clicks come as a double click: both count.
  platform::testing::double_click(*lines->panel);
  EXPECT_EQ(lines->line->position(), 96);

  // Cleared so the test can check that clicking the locked cross makes no sound.
  sound.played.clear();
  click(*lines->close);
  EXPECT_TRUE(lines->visible());
  EXPECT_FALSE(menu->visible());
  EXPECT_TRUE(lines->time.enabled());
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(MiniGameTest, AnUnheldBarIsLostAfterSixAndAHalfSecondsForFiveMood) {
  start_with_mood("30");
  open_mini_game();
  click(*lines->panel);
  // A hundred decay ticks take the bar to 0, but the message box has not opened yet.
  clock.advance(100 * kDecayMs);
  EXPECT_EQ(lines->line->position(), 0);
  EXPECT_TRUE(lines->visible());
  EXPECT_TRUE(modal_windows.empty());

  answer_message(messages);
  // One more decay tick brings up the loss box; mood goes from 30 to 25.
  clock.advance(kDecayMs);
  EXPECT_EQ(messages, Names{"Вы не смогли удержать полосу! -5% к настроению!"});
  EXPECT_EQ(tarv->Fun, 25u);
  EXPECT_EQ(menu->funny->caption(), "25");
  EXPECT_FALSE(lines->visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(menu->ttime.enabled());
  EXPECT_TRUE(idle());
}

TEST_F(MiniGameTest, LosingWithTheLastFiveMoodEndsTheGame) {
  start_with_mood("5");
  open_mini_game();
  click(*lines->panel);
  // From mood 5 the loss leads to two boxes in a row, so both handlers are registered before the
  // clock runs.
  answer_message(messages);
  answer_message(messages);  // the game-over box: its OK ends the game
  clock.advance(101 * kDecayMs);
  EXPECT_EQ(messages, (Names{"Вы не смогли удержать полосу! -5% к настроению!",
                             "Ваше настроение достигло самого низкого уровня! Для Вас игра закончена!"}));
  EXPECT_TRUE(platform::app().terminated());
  EXPECT_EQ(menu->funny->caption(), "5");
  // The log's last three lines: the mood deduction, the game end, and a row of 33 slashes.
  EXPECT_EQ(last_messages(log_file_lines(), 3),
            (Names{"Отнимание настроения...", "Завершение игры, как terminate()", std::string(33, '/')}));
}

// A starting mood and the mood label's expected text after a win.
struct WinCase {
  const char* mood;
  const char* after;
};

class MiniGameWinTest : public MiniGameTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(MiniGameWinTest, HoldingTheBarThroughTheCountdownWinsFiveMoodUpToTheCap) {
  start_with_mood(GetParam().mood);
  // The fixture's MaxFun of 30 is the cap, so 28 ends at 30 rather than 33.
  ASSERT_EQ(tarv->MaxFun, 30u);
  open_mini_game();
  click(*lines->panel);
  // Two clicks a decay tick keep the bar up; the win comes one countdown
  // tick after "0", 31 ticks in.
  const int win_at = 31 * kCountdownMs;
  int elapsed = 0;
  // The loop stops at the last decay tick before 31000 ms: 476 ticks, ending at 30940 ms. On each
  // tick two clicks add 4 against the decay's 1, so the bar does not fall.
  for (; elapsed + kDecayMs < win_at; elapsed += kDecayMs) {
    clock.advance(kDecayMs);
    click(*lines->panel);
    click(*lines->panel);
  }
  EXPECT_EQ(lines->t->caption(), "0");
  ASSERT_TRUE(lines->visible());

  answer_message(messages);
  // The remaining 60 ms reach 31000 ms and the win.
  clock.advance(win_at - elapsed);
  EXPECT_EQ(messages, Names{"Поздравляем! Вы выиграли! +5% к настроению."});
  EXPECT_EQ(menu->funny->caption(), GetParam().after);
  EXPECT_FALSE(lines->visible());
  EXPECT_TRUE(menu->visible());
  EXPECT_TRUE(menu->ttime.enabled());
  EXPECT_TRUE(lines->close->enabled());

  // A won attempt leaves the bar at 30; the next opening starts full.
  open_mini_game();
  EXPECT_TRUE(idle());
}

// 20 becomes 25, while 28 and 30 both end at the cap of 30.
INSTANTIATE_TEST_SUITE_P(Moods, MiniGameWinTest,
                         ::testing::Values(WinCase{"20", "25"}, WinCase{"28", "30"}, WinCase{"30", "30"}));

}  // namespace
