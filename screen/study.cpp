// The university: the curriculum by academic year and the study timers.
#include "engine/class.h"
#include "platform/text.h"
#include "screen/play.h"

void Tmenu::check_study_year() {
  const int32_t year_number = platform::str_to_int(year->caption());
  if (month->caption() != "Сентябрь") return;
  // The curriculum of each academic year that starts in September.
  struct Course {
    int32_t year;
    uint32_t study_year;
  };
  static const Course kCourses[] = {{2007, 2}, {2008, 3}, {2009, 4}, {2010, 5}};
  studyYear = 0;
  for (const Course& c : kCourses)
    if (c.year == year_number) studyYear = c.study_year;
  set_study_timers();
}

void Tmenu::set_study_timers() {
  for (const ClockTimer& row : kClock)
    if (row.step == ClockStep::study) (this->*row.timer).set_enabled(runs(row));
}

// The skills these timers raise are not in the game yet; the timers already
// run on the clock so that the curriculum is right from the first day.
void Tmenu::cppTimer() {}
void Tmenu::pasTimer() {}
void Tmenu::phpTimer() {}
void Tmenu::umTimerTimer() {}
