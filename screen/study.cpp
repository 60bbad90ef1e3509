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

namespace {
constexpr uint32_t kLectureSubPoints = 3;  // each tick of a university timer
}  // namespace

void Tmenu::cppTimer() { tarv->add_sub_to_cpp(kLectureSubPoints); }
void Tmenu::pasTimer() { tarv->add_sub_to_pas(kLectureSubPoints); }
void Tmenu::phpTimer() { tarv->add_sub_to_php(kLectureSubPoints); }

// One education step every UmAddMax + 1 ticks; a pause keeps the count.
void Tmenu::umTimerTimer() {
  if (tarv->UmAddMax <= umTicks) {
    umTicks = 0;
    tarv->add_to_um();
  } else {
    ++umTicks;
  }
}
