#pragma once

// What the two shops' release calendar tests share: a schedule written as the
// player sees it (a date on the main screen, a window's slot, poster lines),
// and a walk through it on the game's own clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "city/san.h"
#include "city/trav.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/testing.h"
#include "screen/af.h"
#include "screen/play.h"
#include "tests/shell/shell_fixture.h"

namespace calendar {

using shell::Names;

// One release: on this date the slot (an image and its caption label in the
// window) shows and the poster gains the lines, in order.
struct Release {
  int day;
  const char* month;  // as the main screen writes it
  int year;
  const char* window;
  const char* image;
  const char* label;
  bool shown_before;  // the layout or an earlier release shows the slot already
  std::vector<std::string> lines;
  const char* timer;  // the calendar timer that brings it ...
  const char* then;   // ... and the one that runs after its date; "" for none
};
using Schedule = std::vector<Release>;
// A calendar timer and its running flag on the main screen.
using Flags = std::vector<std::pair<const char*, bool Tmenu::*>>;

inline std::string date_of(const Release& r) {
  return std::to_string(r.day) + " " + r.month + " " + std::to_string(r.year);
}

inline platform::Form* window_named(const std::string& name) {
  for (platform::Form* form : platform::app().forms())
    if (form->name() == name) return form;
  return nullptr;
}

class ReleaseCalendarTest : public shell::ShellTest {
 protected:
  static constexpr const char* kPosted = "Добавлена запись в афишу...";
  // Short enough that the last look at a day comes after one of its ticks
  // (1200 ms apart); five of them make a day.
  static constexpr int64_t kSlice = 300;

  static std::string today() {
    return menu->day->caption() + " " + menu->month->caption() + " " + menu->year->caption();
  }
  static bool is_today(const Release& r) { return today() == date_of(r); }

  // The control by its window's and its own name.
  static const platform::Control* control(const std::string& window, const std::string& name) {
    const platform::Form* form = window_named(window);
    EXPECT_NE(form, nullptr) << window;
    const platform::Control* found = form ? form->find(name) : nullptr;
    EXPECT_NE(found, nullptr) << window << "." << name;
    return found;
  }
  // Both the slot's image and its caption label.
  static bool shown(const Release& r) {
    const platform::Control* image = control(r.window, r.image);
    const platform::Control* label = control(r.window, r.label);
    return image && label && image->visible() && label->visible();
  }
  static bool hidden(const Release& r) {
    const platform::Control* image = control(r.window, r.image);
    const platform::Control* label = control(r.window, r.label);
    return image && label && !image->visible() && !label->visible();
  }
  static long on_poster(const std::string& line) {
    const auto& items = afisha->list->items();
    return std::count(items.begin(), items.end(), line);
  }

  // Away from the main screen and back through the poster: a pause of the clock.
  void visit_poster() {
    platform::testing::click(*menu->bill);
    ASSERT_TRUE(afisha->visible());
    platform::testing::click(*afisha->close);
    ASSERT_TRUE(menu->visible());
  }

  // The calendar timers of these that run, and those whose flag is set.
  static Names running(const Flags& flags) {
    const Names all = running_timers();
    Names on;
    for (const auto& [name, flag] : flags)
      if (all.count(name)) on.insert(name);
    return on;
  }
  static Names flagged(const Flags& flags) {
    Names on;
    for (const auto& [name, flag] : flags)
      if (menu->*flag) on.insert(name);
    return on;
  }
  static Names only(const char* timer) { return *timer ? Names{timer} : Names{}; }

  // Play in slices up to the release's date. To the last look at the day
  // before, the slot is as it was and none of its lines is posted.
  void live_until(const Release& r) {
    for (int i = 0; i < 1200 * 5 && !is_today(r); ++i) {
      for (const std::string& line : r.lines) ASSERT_EQ(on_poster(line), 0) << today() << ": " << line;
      if (r.shown_before) {
        ASSERT_TRUE(shown(r)) << today();
      } else {
        ASSERT_TRUE(hidden(r)) << today();
      }
      live_for(kSlice);
    }
    ASSERT_TRUE(is_today(r)) << today() << "\n" << ::testing::PrintToString(last_events(8));
  }
  // Play through the release's date. At the last look at it, after at least
  // one tick of it and before the day turns, the slot shows and each line is
  // on the poster once.
  void live_through(const Release& r) {
    bool was_shown = false;
    std::vector<long> posted;
    for (int i = 0; i < 20 && is_today(r); ++i) {
      was_shown = shown(r);
      posted.clear();
      for (const std::string& line : r.lines) posted.push_back(on_poster(line));
      live_for(kSlice);
    }
    ASSERT_FALSE(is_today(r)) << "the date never ended";
    EXPECT_TRUE(was_shown) << "on " << date_of(r);
    for (size_t i = 0; i < r.lines.size(); ++i) EXPECT_EQ(posted[i], 1) << r.lines[i];
  }
  // Each release in turn, from the start of the game to the end of the
  // schedule; after each date the calendar's next timer runs.
  void walk(const Schedule& schedule, const Flags& flags) {
    for (const Release& r : schedule) {
      SCOPED_TRACE(date_of(r) + " " + r.window + "." + r.image);
      live_until(r);
      if (HasFatalFailure()) return;
      live_through(r);
      if (HasFatalFailure()) return;
      EXPECT_EQ(running(flags), only(r.then));
      EXPECT_EQ(flagged(flags), only(r.then));
      if (std::string(r.then) == r.timer) continue;
      // A pause restarts the stretch that took over, not the one before.
      visit_poster();
      EXPECT_EQ(running(flags), only(r.then));
    }
  }

  // A free sanatorium stay: the date moves a month on while the clock stands.
  void stay_at_sanatorium() {
    platform::testing::click(*menu->trav);
    platform::testing::click(*travel->san);
    ASSERT_TRUE(sanatory->visible());
    expect_message("Поздравляем! Вы прошли полный курс лечения в санаториe, теперь Ваше здоровье в отличной форме!");
    platform::testing::click(*sanatory->go);
    platform::testing::click(*sanatory->close);
    platform::testing::click(*travel->close);
    ASSERT_TRUE(menu->visible());
  }

  // Lives into the month before `first`'s date, then a stay jumps over that
  // date: the release comes on the next tick, once, and `timer` runs on.
  void expect_a_jumped_over_release_once(const Release& first, const std::string& month_before,
                                         const std::string& month_after, const Flags& flags, const char* timer) {
    for (int i = 0; i < 200 && menu->month->caption() != month_before; ++i) live_a_day();
    ASSERT_EQ(menu->month->caption(), month_before);
    ASSERT_LT(std::stoi(menu->day->caption()), first.day);
    ASSERT_TRUE(hidden(first));

    stay_at_sanatorium();
    ASSERT_EQ(menu->month->caption(), month_after);
    EXPECT_TRUE(hidden(first));

    live_a_day();
    EXPECT_TRUE(shown(first));
    EXPECT_EQ(on_poster(first.lines.at(0)), 1);
    const long posted = logged(kPosted);
    for (int i = 0; i < 5; ++i) live_a_day();
    EXPECT_EQ(logged(kPosted), posted) << "a missed release comes once";
    EXPECT_EQ(running(flags), only(timer));
  }
};

}  // namespace calendar
