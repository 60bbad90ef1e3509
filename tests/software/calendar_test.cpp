// The software shop's release calendar, walked day by day on the game's own
// clock: each date shows its slot and posts its lines once, soft1 hands over
// to soft2, and a date jumped over comes on the next tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "city/san.h"
#include "city/trav.h"
#include "hardware/department.h"
#include "platform/testing.h"
#include "screen/af.h"
#include "screen/calendars.h"
#include "software/gs.h"
#include "software/shop.h"
#include "tests/shell/shell_fixture.h"

namespace software {
namespace {

using namespace platform::testing;
using shell::Names;

constexpr const char* kPosted = "Добавлена запись в афишу...";
const char* const kTimers[] = {"soft1", "soft2"};

class SoftwareReleaseCalendarTest : public shell::ShellTest {
 protected:
  static bool is_today(const SoftwareRelease& r) {
    return menu->day->caption() == std::to_string(r.day) && menu->month->caption() == r.month &&
           menu->year->caption() == std::to_string(r.year);
  }
  static bool shown(const SoftwareRelease& r) {
    const Department::Row& row = r.department()->rows[r.slot - 1];
    return row.image->visible() && row.label->visible();
  }
  static long on_poster(const std::string& line) {
    const auto& items = afisha->list->items();
    return std::count(items.begin(), items.end(), line);
  }
  static long on_poster(const SoftwareRelease& r) {
    long n = 0;
    for (const char* line : r.news)
      if (line) n += on_poster(line);
    return n;
  }
  static long lines(const SoftwareRelease& r) {
    return std::count_if(r.news.begin(), r.news.end(), [](const char* l) { return l; });
  }
  void visit_poster() {
    click(*menu->bill);
    ASSERT_TRUE(afisha->visible());
    click(*afisha->close);
    ASSERT_TRUE(menu->visible());
  }
  static Names running() {
    Names on;
    for (const char* name : kTimers)
      if (Names(shell::ShellTest::running_timers()).count(name)) on.insert(name);
    return on;
  }
  static Names flagged() {
    Names on;
    for (size_t i = 0; i < kSoftwareStretches.size(); ++i)
      if (menu->*kSoftwareStretches[i].on) on.insert(kTimers[i]);
    return on;
  }
};

TEST_F(SoftwareReleaseCalendarTest, EachEntryComesOnItsDateAndSoft1HandsOver) {
  enter_main_screen();
  tarv->Car = true;  // no fare to miss a lecture for, so two years go by
  EXPECT_EQ(on_poster("12 ноября 2006 года привезут Open Office."), 1);
  EXPECT_EQ(running(), Names{"soft1"});
  for (const SoftwareRelease& r : kSoftwareReleases) {
    SCOPED_TRACE(std::to_string(r.day) + " " + r.month + " " + std::to_string(r.year));
    const bool shown_before = shown(r);
    for (int i = 0; i < 800 && !is_today(r); ++i) {
      live_a_day();
      if (is_today(r)) break;
      ASSERT_EQ(shown(r), shown_before) << menu->day->caption() << " " << menu->month->caption();
      ASSERT_EQ(on_poster(r), 0) << menu->day->caption() << " " << menu->month->caption();
    }
    ASSERT_TRUE(is_today(r)) << menu->day->caption() << " " << menu->month->caption() << " " << menu->year->caption();
    live_a_day();  // the whole of the date, and at least two ticks in it
    EXPECT_TRUE(shown(r));
    for (const char* line : r.news)
      if (line) {
        EXPECT_EQ(on_poster(line), 1) << line;
      }
    const size_t stretch = r.end == SoftwareRelease::End::none ? r.stretch : r.stretch + 1;
    const Names now = stretch < kSoftwareStretches.size() ? Names{kTimers[stretch]} : Names{};
    EXPECT_EQ(running(), now);
    EXPECT_EQ(flagged(), now);
    if (r.end != SoftwareRelease::End::hand_over) continue;
    visit_poster();  // a pause restarts the stretch that took over
    EXPECT_EQ(running(), now);
  }
  // Every program the departments held back has come, all but the last game,
  // which only its key opens.
  for (Department* d : {static_cast<Department*>(osshop), static_cast<Department*>(textshop),
                        static_cast<Department*>(kshop), static_cast<Department*>(gameshop)}) {
    const size_t count = d == gameshop ? d->rows.size() - 1 : d->rows.size();
    for (size_t i = 0; i < count; ++i) EXPECT_TRUE(d->rows[i].image->visible()) << d->name() << " " << i + 1;
  }
  // Finished: no pause brings either timer back.
  visit_poster();
  for (int i = 0; i < 30; ++i) live_a_day();
  EXPECT_EQ(running(), Names{});
  EXPECT_EQ(flagged(), Names{});
}

// A sanatorium stay moves the date a month on while the clock stands still;
// the Open Office day it jumps over comes on the next tick, once.
TEST_F(SoftwareReleaseCalendarTest, AReleaseDayJumpedOverComesOnTheNextTickOnce) {
  config.set("Money", "100000");
  enter_main_screen();
  const SoftwareRelease& first = kSoftwareReleases[0];  // 12 November 2006
  for (int i = 0; i < 200 && menu->month->caption() != "Ноябрь"; ++i) live_a_day();
  ASSERT_EQ(menu->month->caption(), "Ноябрь");
  ASSERT_LT(std::stoi(menu->day->caption()), first.day);
  ASSERT_FALSE(shown(first));

  click(*menu->trav);
  click(*travel->san);
  ASSERT_TRUE(sanatory->visible());
  expect_message("Поздравляем! Вы прошли полный курс лечения в санаториe, теперь Ваше здоровье в отличной форме!");
  click(*sanatory->go);
  click(*sanatory->close);
  click(*travel->close);
  ASSERT_EQ(menu->month->caption(), "Декабрь");
  EXPECT_FALSE(shown(first));

  live_a_day();
  EXPECT_TRUE(shown(first));
  EXPECT_EQ(on_poster(first), lines(first));
  const long posted = logged(kPosted);
  for (int i = 0; i < 5; ++i) live_a_day();
  EXPECT_EQ(logged(kPosted), posted) << "a missed release comes once";
  EXPECT_EQ(running(), Names{"soft1"});
}

}  // namespace
}  // namespace software
