// The computer shop's release calendar, walked day by day on the game's own
// clock: each date shows its slot and posts the next arrival, the stretches
// hand over, and a day's second tick adds nothing to the poster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "city/san.h"
#include "city/trav.h"
#include "hardware/department.h"
#include "hardware/shop.h"
#include "platform/testing.h"
#include "screen/af.h"
#include "screen/calendars.h"
#include "tests/shell/shell_fixture.h"

namespace hardware {
namespace {

using namespace platform::testing;
using shell::Names;

constexpr const char* kPosted = "Добавлена запись в афишу...";
const char* const kTimers[] = {"devt1", "devt2", "devt3"};

class ReleaseCalendarTest : public shell::ShellTest {
 protected:
  static bool is_today(const HardwareRelease& r) {
    return menu->day->caption() == std::to_string(r.day) && menu->month->caption() == r.month &&
           menu->year->caption() == std::to_string(r.year);
  }
  static bool shown(const HardwareRelease& r) { return r.department()->rows[r.slot - 1].image->visible(); }
  static bool caption_shown(const HardwareRelease& r) { return r.department()->rows[r.slot - 1].label->visible(); }
  static long on_poster(const std::string& line) {
    const auto& items = afisha->list->items();
    return std::count(items.begin(), items.end(), line);
  }
  // Away from the main screen and back, as the player does through the poster.
  void visit_poster() {
    click(*menu->bill);
    ASSERT_TRUE(afisha->visible());
    click(*afisha->close);
    ASSERT_TRUE(menu->visible());
  }
  // Days of play up to the entry's date; the slot and the poster wait for it.
  void live_until_entry(const HardwareRelease& r) {
    const bool shown_before = shown(r);
    for (int i = 0; i < 1200 && !is_today(r); ++i) {
      live_a_day();
      if (is_today(r)) break;
      ASSERT_EQ(shown(r), shown_before) << menu->day->caption() << " " << menu->month->caption();
      if (r.next_news) {
        ASSERT_EQ(on_poster(r.next_news), 0) << menu->day->caption() << " " << menu->month->caption();
      }
    }
    ASSERT_TRUE(is_today(r)) << menu->day->caption() << " " << menu->month->caption() << " " << menu->year->caption()
                             << "\n"
                             << ::testing::PrintToString(last_events(8));
  }
  // Which hardware calendar timers run, and which flags are set.
  static Names running() {
    Names on;
    for (const char* name : kTimers)
      if (Names(shell::ShellTest::running_timers()).count(name)) on.insert(name);
    return on;
  }
  static Names flagged() {
    Names on;
    for (size_t i = 0; i < kReleaseStretches.size(); ++i)
      if (menu->*kReleaseStretches[i].on) on.insert(kTimers[i]);
    return on;
  }
};

std::vector<Department*> all_departments() {
  return {mbshop, mbshop2, prshop, prshop2, rshop, vshop, vshop2, hshop, mdshop, mnshop};
}

TEST_F(ReleaseCalendarTest, EachEntryComesOnItsDateAndTheStretchesHandOver) {
  enter_main_screen();
  tarv->Car = true;  // a driver never misses a lecture for the fare, so three years go by
  EXPECT_EQ(on_poster("15 декабря 2006 года привезут новую материнку."), 1);
  EXPECT_EQ(running(), Names{"devt1"});
  for (const HardwareRelease& r : kHardwareReleases) {
    SCOPED_TRACE(std::to_string(r.day) + " " + r.month + " " + std::to_string(r.year));
    live_until_entry(r);
    if (HasFatalFailure()) return;
    live_a_day();  // the whole of the date, and at least one tick in it
    EXPECT_TRUE(shown(r));
    EXPECT_TRUE(caption_shown(r));
    if (r.next_news) {
      EXPECT_EQ(on_poster(r.next_news), 1);
    }
    const size_t stretch = r.end == HardwareRelease::End::none ? r.stretch : r.stretch + 1;
    const Names now = stretch < kReleaseStretches.size() ? Names{kTimers[stretch]} : Names{};
    EXPECT_EQ(running(), now);
    EXPECT_EQ(flagged(), now);
    if (r.end != HardwareRelease::End::hand_over) continue;
    // A pause restarts the stretch that took over, not the one before.
    visit_poster();
    EXPECT_EQ(running(), now);
  }
  // Every slot the departments held back has come.
  for (Department* d : all_departments())
    for (const Department::Row& row : d->rows) EXPECT_TRUE(row.image->visible()) << d->name();
  // Finished: nothing more runs or posts.
  const long posted = logged(kPosted);
  visit_poster();
  for (int i = 0; i < 30; ++i) live_a_day();
  EXPECT_EQ(running(), Names{});
  EXPECT_EQ(logged(kPosted), posted);
}

// A sanatorium stay moves the date a month on while the clock stands still;
// a release whose day it jumped over comes on the calendar's next tick, once,
// and the calendar goes on from there.
TEST_F(ReleaseCalendarTest, AReleaseDayJumpedOverComesOnTheNextTickOnce) {
  config.set("Money", "100000");
  enter_main_screen();
  // The software shop's calendar stands aside: its early-January release
  // would add its own posts to the count below.
  menu->soft1On = false;
  menu->soft1.set_enabled(false);
  const HardwareRelease& first = kHardwareReleases[0];  // 15 December 2006
  for (int i = 0; i < 200 && menu->month->caption() != "Декабрь"; ++i) live_a_day();
  ASSERT_EQ(menu->month->caption(), "Декабрь");
  ASSERT_FALSE(shown(first));

  click(*menu->trav);
  click(*travel->san);  // the sanatorium trip is free
  ASSERT_TRUE(sanatory->visible());
  expect_message("Поздравляем! Вы прошли полный курс лечения в санаториe, теперь Ваше здоровье в отличной форме!");
  click(*sanatory->go);
  click(*sanatory->close);
  click(*travel->close);
  ASSERT_EQ(menu->month->caption(), "Январь");
  EXPECT_FALSE(shown(first));

  live_a_day();
  EXPECT_TRUE(shown(first));
  ASSERT_NE(first.next_news, nullptr);
  EXPECT_EQ(on_poster(first.next_news), 1);
  const long posted = logged(kPosted);
  for (int i = 0; i < 5; ++i) live_a_day();
  EXPECT_EQ(logged(kPosted), posted) << "a missed release comes once";
  EXPECT_EQ(running(), Names{"devt1"});
}

// The poster always tells the date of the next arrival: the first from the
// start, each entry's line the entry after it.
TEST_F(ReleaseCalendarTest, EachPostNamesTheNextArrivalsDate) {
  const std::map<std::string, std::string> of_month = {
      {"Январь", "января"},     {"Февраль", "февраля"}, {"Март", "марта"},    {"Апрель", "апреля"},
      {"Май", "мая"},           {"Июнь", "июня"},       {"Июль", "июля"},     {"Август", "августа"},
      {"Сентябрь", "сентября"}, {"Октябрь", "октября"}, {"Ноябрь", "ноября"}, {"Декабрь", "декабря"}};
  auto date_of = [&](const HardwareRelease& r) {
    return std::to_string(r.day) + " " + of_month.at(r.month) + " " + std::to_string(r.year) + " года привезут ";
  };
  start_game();
  EXPECT_EQ(on_poster(date_of(kHardwareReleases[0]) + "новую материнку."), 1);
  for (size_t i = 0; i + 1 < kHardwareReleases.size(); ++i) {
    ASSERT_NE(kHardwareReleases[i].next_news, nullptr) << i;
    EXPECT_EQ(std::string(kHardwareReleases[i].next_news).rfind(date_of(kHardwareReleases[i + 1]), 0), 0u)
        << kHardwareReleases[i].next_news;
  }
  EXPECT_EQ(kHardwareReleases.back().next_news, nullptr);
}

// A return to the main screen on a release day restarts the timer: each tick
// of that day logs the post again, the poster keeps one line.
TEST_F(ReleaseCalendarTest, TwoTicksOnOneDayPostTheLineOnce) {
  enter_main_screen();
  const HardwareRelease& first = kHardwareReleases.front();
  live_until_entry(first);
  ASSERT_FALSE(HasFatalFailure());
  const long posted = logged(kPosted);
  const long lines = afisha->list->count() + (on_poster(first.next_news) ? 0 : 1);
  for (int tick = 0; tick < 2; ++tick) {
    visit_poster();
    clock.advance(1200);  // one tick; the day turns 300 ms later
    ASSERT_TRUE(is_today(first));
  }
  EXPECT_EQ(logged(kPosted), posted + 2);
  EXPECT_EQ(on_poster(first.next_news), 1);
  EXPECT_EQ(afisha->list->count(), lines);
  EXPECT_TRUE(shown(first));
}

}  // namespace
}  // namespace hardware
