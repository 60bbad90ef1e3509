// The software shop's release calendar, walked day by day on the game's own
// clock: each date shows its slot and posts its lines once, soft1 hands over
// to soft2, and a date jumped over comes on the next tick.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "hardware/department.h"
#include "screen/af.h"
#include "screen/play.h"
#include "software/gs.h"
#include "software/shop.h"
#include "tests/support/release_calendar.h"

namespace software {
namespace {

using calendar::Names;
using calendar::Release;

// The software shop's schedule: date, department window, slot image and
// caption label, whether the slot shows already, the lines posted in order,
// the timer and the one that runs after the date.
const calendar::Schedule kSchedule = {
    {12,
     "Ноябрь",
     2006,
     "textshop",
     "open",
     "openl",
     false,
     {"5 января 2007 года привезут игру GTA: San Andreas."},
     "soft1",
     "soft1"},
    {5,
     "Январь",
     2007,
     "gameshop",
     "gta",
     "gtal",
     false,
     {"20 января 2007 года состоится релиз ОС Windows Vista.",
      "20 января 2007 года в продаже появится Windows Vista Basic."},
     "soft1",
     "soft1"},
    {20,
     "Январь",
     2007,
     "osshop",
     "basic",
     "basicl",
     false,
     {"6 марта 2007 года привезут игру Dark Messiah of M&M."},
     "soft1",
     "soft1"},
    {6,
     "Март",
     2007,
     "gameshop",
     "mm",
     "mml",
     false,
     {"27 апреля 2007 года в продаже появится ОС Windows Vista Ultimate."},
     "soft1",
     "soft1"},
    // Nothing new comes in mid-May: Ultimate posts no arrival, and that date
    // shows the Ultimate slot again.
    {27, "Апрель", 2007, "osshop", "ult", "ultl", false, {}, "soft1", "soft1"},
    {15,
     "Май",
     2007,
     "osshop",
     "ult",
     "ultl",
     true,
     {"1 июля 2007 года привезут офисный пакет MS Office."},
     "soft1",
     "soft1"},
    {1,
     "Июль",
     2007,
     "textshop",
     "ms",
     "msl",
     false,
     {"13 августа 2007 года привезут игру Age of Empires III."},
     "soft1",
     "soft2"},
    {13,
     "Август",
     2007,
     "gameshop",
     "aoe",
     "aoel",
     false,
     {"14 октября 2007 года привезут компилятор MS Visual C++."},
     "soft2",
     "soft2"},
    {14,
     "Октябрь",
     2007,
     "kshop",
     "ms",
     "msl",
     false,
     {"27 декабря 2007 года привезут компилятор Borland Delphi."},
     "soft2",
     "soft2"},
    {27,
     "Декабрь",
     2007,
     "kshop",
     "del",
     "dell",
     false,
     {"17 февраля 2008 года привезут игру F.E.A.R."},
     "soft2",
     "soft2"},
    {17,
     "Февраль",
     2008,
     "gameshop",
     "fear",
     "fearl",
     false,
     {"3 апреля 2008 года привезут игру FIFA."},
     "soft2",
     "soft2"},
    // The poster's РНР is written in Cyrillic letters.
    {3,
     "Апрель",
     2008,
     "gameshop",
     "fifa",
     "fifal",
     false,
     {"12 июня 2008 года привезут компилятор РНР 5.0.0.0."},
     "soft2",
     "soft2"},
    {12,
     "Июнь",
     2008,
     "kshop",
     "php5",
     "php5l",
     false,
     {"7 августа 2008 года привезут игру Need For Speed."},
     "soft2",
     "soft2"},
    {7, "Август", 2008, "gameshop", "nfs", "nfsl", false, {"А как открыть еще одну игру думайте сами..."}, "soft2", ""},
};
const calendar::Flags kFlags = {{"soft1", &Tmenu::soft1On}, {"soft2", &Tmenu::soft2On}};

using SoftwareReleaseCalendarTest = calendar::ReleaseCalendarTest;

TEST_F(SoftwareReleaseCalendarTest, EachSlotIsHiddenTheDayBeforeItsDateAndShownOnIt) {
  enter_main_screen();
  tarv->Car = true;  // no fare to miss a lecture for, so two years go by
  EXPECT_EQ(on_poster("12 ноября 2006 года привезут Open Office."), 1);
  EXPECT_EQ(running(kFlags), Names{"soft1"});
  walk(kSchedule, kFlags);
  if (HasFatalFailure()) return;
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
  EXPECT_EQ(running(kFlags), Names{});
  EXPECT_EQ(flagged(kFlags), Names{});
}

// A sanatorium stay moves the date a month on while the clock stands still;
// the Open Office day it jumps over comes on the next tick, once.
TEST_F(SoftwareReleaseCalendarTest, AReleaseDayJumpedOverComesOnTheNextTickOnce) {
  config.set("Money", "100000");
  enter_main_screen();
  const Release& first = kSchedule.front();  // 12 November 2006
  expect_a_jumped_over_release_once(first, "Ноябрь", "Декабрь", kFlags, "soft1");
}

}  // namespace
}  // namespace software
