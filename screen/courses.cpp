// The paid courses' timers: one language step and education sub-points a
// tick, then the end of the course.
#include <cstddef>

#include "career/course_level.h"
#include "career/slev1.h"
#include "career/slev2.h"
#include "engine/class.h"
#include "screen/play.h"

namespace {

// The level window that sells a course timer's course, and its row there.
struct Seller {
  CourseLevel* window = nullptr;
  size_t index = 0;
};

Seller seller_of(Tmenu::CourseId id) {
  for (CourseLevel* window : {static_cast<CourseLevel*>(study1), static_cast<CourseLevel*>(study2)})
    for (size_t i = 0; i < window->table().courses.size(); ++i)
      if (window->table().courses[i].timer == id) return {window, i};
  return {};
}

}  // namespace

// The tick counter is never reset, so a pause of the clock neither loses nor
// repeats a step, and a course is taken once per run.
void Tmenu::course_step(const Course& course) {
  const auto id = static_cast<CourseId>(&course - kCourses.data());
  const Seller seller = seller_of(id);
  if (!seller.window) return;
  const CourseLevel::Course& paid = seller.window->table().courses[seller.index];
  uint32_t& ticks = this->*course.ticks;
  if (ticks < seller.window->table().steps) {
    (tarv->*paid.step)();
    tarv->add_sub_to_um(paid.sub_points);
    ++ticks;
    return;
  }
  // The flag first: the message box restarts the clock when it closes.
  (this->*course.timer).set_enabled(false);
  this->*course.on = false;
  seller.window->close_course(seller.index);
  tarv->show_message(paid.ending);
  tarv->Studing = false;
  seller.window->refresh_courses();
}
