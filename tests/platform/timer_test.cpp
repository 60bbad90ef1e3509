/*
 * Drives platform::Timer with the fixture's virtual clock, where due timers fire while
 * clock.advance moves time forward. The tests check that a handler runs once per interval, and
 * that the count restarts after disable then enable or after a new interval. They check that a
 * timer never fires while disabled, at interval zero or after the application terminates. Timers
 * due at the same moment fire in the order they were armed, and a throwing handler has its message
 * collected in the fixture's errors while the timer keeps running.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "tests/support/game_fixture.h"

namespace {

class TimerTest : public fixture::GameTest {
 protected:
  // A timer that counts its ticks; built after the fixture put the virtual clock in place.
  struct Counted {
    // The handler captures this, so a Counted has to stay where it was built; the tests keep each
    // one as a local.
    explicit Counted(uint32_t interval, bool enabled = true) : timer(interval, enabled) {
      timer.on_timer = [this] { ++ticks; };
    }
    platform::Timer timer;
    int ticks = 0;
  };
};

TEST_F(TimerTest, FiresOnceEveryInterval) {
  Counted t(100);
  clock.advance(99);
  EXPECT_EQ(t.ticks, 0);
  clock.advance(1);
  EXPECT_EQ(t.ticks, 1);
  clock.advance(250);  // 200 and 300
  EXPECT_EQ(t.ticks, 3);
  // The fourth tick is due at 400, which 350 plus 50 reaches.
  clock.advance(50);
  EXPECT_EQ(t.ticks, 4);
}

TEST_F(TimerTest, EnablingARunningTimerKeepsItsInterval) {
  Counted t(100);
  clock.advance(60);
  // Enabling a timer that is already on leaves its due time at 100, so the tick still comes 40 ms
  // later.
  t.timer.set_enabled(true);
  clock.advance(40);
  EXPECT_EQ(t.ticks, 1);
}

TEST_F(TimerTest, OffThenOnStartsTheIntervalAnew) {
  Counted t(100);
  clock.advance(60);
  // Turning it off and on again at 60 moves the due time to 160.
  t.timer.set_enabled(false);
  t.timer.set_enabled(true);
  clock.advance(99);
  EXPECT_EQ(t.ticks, 0);
  clock.advance(1);
  EXPECT_EQ(t.ticks, 1);
}

TEST_F(TimerTest, ANewIntervalWhileOnStartsAnew) {
  Counted t(100);
  clock.advance(60);
  // A new interval counts from the moment it is set: due at 110, not 100.
  t.timer.set_interval(50);
  clock.advance(40);  // the old interval would have fired here
  EXPECT_EQ(t.ticks, 0);
  clock.advance(10);
  EXPECT_EQ(t.ticks, 1);
}

TEST_F(TimerTest, ADisabledTimerNeverFires) {
  Counted t(100, false);
  clock.advance(1000);
  EXPECT_EQ(t.ticks, 0);
}

TEST_F(TimerTest, IntervalZeroNeverFires) {
  Counted zero(0);
  Counted stopped(100);
  // An interval of zero stops the timer, whether it is given at construction or set later.
  stopped.timer.set_interval(0);
  clock.advance(10000);
  EXPECT_EQ(zero.ticks, 0);
  EXPECT_EQ(stopped.ticks, 0);
}

TEST_F(TimerTest, AHandlerThatDisablesItsOwnTimerStopsIt) {
  platform::Timer timer(100, true);
  int ticks = 0;
  // The handler turns its own timer off during clock.advance, and the remaining 900 ms bring no
  // further tick.
  timer.on_timer = [&] {
    ++ticks;
    timer.set_enabled(false);
  };
  clock.advance(1000);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.enabled());
}

TEST_F(TimerTest, TimersDueAtTheSameMomentFireInTheOrderTheyWereArmed) {
  std::vector<std::string> fired;
  platform::Timer early(50, false);  // built first, armed second
  platform::Timer late(100, false);
  early.on_timer = [&] { fired.push_back("early"); };
  late.on_timer = [&] { fired.push_back("late"); };
  // Order follows arming, not construction or interval length: late is armed at 0 for 100, early
  // at 50 for 50, so both are due at 100.
  late.set_enabled(true);  // due at 100
  clock.advance(50);
  early.set_enabled(true);  // also due at 100
  clock.advance(50);
  EXPECT_EQ(fired, (std::vector<std::string>{"late", "early"}));
}

TEST_F(TimerTest, AnErrorInTheHandlerShowsTheBoxAndTheTimerRunsOn) {
  platform::Timer timer(100, true);
  int ticks = 0;
  timer.on_timer = [&] {
    ++ticks;
    throw std::runtime_error("Сбой таймера");
  };
  clock.advance(200);
  EXPECT_EQ(ticks, 2);
  // The fixture records each error box shown; the message gains a final period, and both ticks
  // still happen.
  EXPECT_EQ(errors, (std::vector<std::string>{"Сбой таймера.", "Сбой таймера."}));
}

TEST_F(TimerTest, NoTimerFiresAfterTerminate) {
  Counted t(100);
  // After terminate the clock still moves, but no timer handler runs.
  platform::app().terminate();
  clock.advance(1000);
  EXPECT_EQ(t.ticks, 0);
  platform::app().destroy_forms();  // forgets terminate for the next test
}

}  // namespace
