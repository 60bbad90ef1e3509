// The computer shop's release calendar, walked day by day on the game's own
// clock: each date shows its slot and posts the next arrival, the stretches
// hand over, and a day's second tick adds nothing to the poster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hardware/department.h"
#include "hardware/shop.h"
#include "screen/af.h"
#include "screen/play.h"
#include "tests/support/release_calendar.h"

namespace hardware {
namespace {

using calendar::Names;
using calendar::Release;

// The computer shop's schedule: date, department window, slot image and
// caption label, whether the slot shows already, the line posted, the timer
// and the one that runs after the date.
const calendar::Schedule kSchedule = {
    {15,
     "Декабрь",
     2006,
     "mbshop2",
     "mb2",
     "mb2l",
     false,
     {"10 марта 2007 года привезут новый монитор."},
     "devt1",
     "devt1"},
    {10, "Март", 2007, "mnshop", "m2", "m2l", false, {"20 июня 2007 года привезут новый винчестер."}, "devt1", "devt1"},
    {20, "Июнь", 2007, "hshop", "h3", "h3l", true, {"7 августа 2007 года привезут новый процессор."}, "devt1", "devt1"},
    {7,
     "Август",
     2007,
     "prshop2",
     "pr3",
     "pr3l",
     false,
     {"30 ноября 2007 года привезут новый процессор."},
     "devt1",
     "devt1"},
    {30,
     "Ноябрь",
     2007,
     "prshop",
     "pr3",
     "pr3l",
     false,
     {"8 января 2008 года привезут новую видео карту."},
     "devt1",
     "devt1"},
    {8,
     "Январь",
     2008,
     "vshop2",
     "v3",
     "v3l",
     false,
     {"17 марта 2008 года привезут новый процессор."},
     "devt1",
     "devt2"},
    // The disk comes on 15 May, and the line says so.
    {17,
     "Март",
     2008,
     "prshop2",
     "pr4",
     "pr4l",
     false,
     {"15 мая 2008 года привезут новый винчестер."},
     "devt2",
     "devt2"},
    {15, "Май", 2008, "hshop", "h4", "h4l", false, {"17 июля 2008 года привезут новую видео карту."}, "devt2", "devt2"},
    {17, "Июль", 2008, "vshop", "v3", "v3l", false, {"5 сентября 2008 года привезут новый модем."}, "devt2", "devt2"},
    {5,
     "Сентябрь",
     2008,
     "mdshop",
     "m2",
     "m2l",
     false,
     {"7 ноября 2008 года привезут новую оперативку."},
     "devt2",
     "devt2"},
    {7,
     "Ноябрь",
     2008,
     "rshop",
     "r4",
     "r4l",
     false,
     {"5 января 2009 года привезут новую материнку."},
     "devt2",
     "devt2"},
    {5,
     "Январь",
     2009,
     "mbshop2",
     "mb3",
     "mb3l",
     false,
     {"30 января 2009 года привезут новую материнку."},
     "devt2",
     "devt3"},
    {30,
     "Январь",
     2009,
     "mbshop",
     "mb3",
     "mb3l",
     false,
     {"10 февраля 2009 года привезут новую видео карту."},
     "devt3",
     "devt3"},
    {10,
     "Февраль",
     2009,
     "vshop",
     "v4",
     "v4l",
     false,
     {"17 апреля 2009 года привезут новую видео карту."},
     "devt3",
     "devt3"},
    {17, "Апрель", 2009, "vshop2", "v4", "v4l", false, {"5 мая 2009 года привезут новый процессор."}, "devt3", "devt3"},
    {5, "Май", 2009, "prshop2", "pr4", "pr4l", true, {"12 июля 2009 года привезут новый монитор."}, "devt3", "devt3"},
    {12,
     "Июль",
     2009,
     "mnshop",
     "m3",
     "m3l",
     false,
     {"25 августа 2009 года привезут новый процессор."},
     "devt3",
     "devt3"},
    {25, "Август", 2009, "prshop", "pr4", "pr4l", false, {}, "devt3", ""},
};
const calendar::Flags kFlags = {{"devt1", &Tmenu::devt1On}, {"devt2", &Tmenu::devt2On}, {"devt3", &Tmenu::devt3On}};

using ReleaseCalendarTest = calendar::ReleaseCalendarTest;

TEST_F(ReleaseCalendarTest, EachSlotIsHiddenTheDayBeforeItsDateAndShownOnIt) {
  enter_main_screen();
  tarv->Car = true;  // a driver never misses a lecture for the fare, so three years go by
  EXPECT_EQ(on_poster("15 декабря 2006 года привезут новую материнку."), 1);
  EXPECT_EQ(running(kFlags), Names{"devt1"});
  walk(kSchedule, kFlags);
  if (HasFatalFailure()) return;
  // Every slot the departments held back has come.
  for (Department* d :
       std::vector<Department*>{mbshop, mbshop2, prshop, prshop2, rshop, vshop, vshop2, hshop, mdshop, mnshop})
    for (const Department::Row& row : d->rows) EXPECT_TRUE(row.image->visible()) << d->name();
  // Finished: nothing more runs or posts.
  const long posted = logged(kPosted);
  visit_poster();
  for (int i = 0; i < 30; ++i) live_a_day();
  EXPECT_EQ(running(kFlags), Names{});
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
  const Release& first = kSchedule.front();  // 15 December 2006
  expect_a_jumped_over_release_once(first, "Декабрь", "Январь", kFlags, "devt1");
}

// A return to the main screen on a release day restarts the timer: each tick
// of that day logs the post again, the poster keeps one line.
TEST_F(ReleaseCalendarTest, TwoTicksOnOneDayPostTheLineOnce) {
  enter_main_screen();
  const Release& first = kSchedule.front();
  live_until(first);
  ASSERT_FALSE(HasFatalFailure());
  const std::string& line = first.lines.at(0);
  const long posted = logged(kPosted);
  const long lines = afisha->list->count() + (on_poster(line) ? 0 : 1);
  for (int tick = 0; tick < 2; ++tick) {
    visit_poster();
    clock.advance(1200);  // one tick; the day turns 300 ms later
    ASSERT_TRUE(is_today(first));
  }
  EXPECT_EQ(logged(kPosted), posted + 2);
  EXPECT_EQ(on_poster(line), 1);
  EXPECT_EQ(afisha->list->count(), lines);
  EXPECT_TRUE(shown(first));
}

}  // namespace
}  // namespace hardware
