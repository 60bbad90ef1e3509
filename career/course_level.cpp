/*
 * Builds a window with one image button per course of a table, and lets the player buy one course
 * at a time. FormCreate marks every row open. enrol pays, switches on the course's timer and
 * disables all rows. refresh_courses re-enables the rows still open, and close_course disables one
 * row.
 */
#include "career/course_level.h"

#include "engine/class.h"

namespace {

constexpr int kButtonLeft = 20;
constexpr int kFirstButtonTop = 32;
constexpr int kButtonStep = 46;
constexpr int kButtonWidth = 275;
constexpr int kButtonHeight = 37;

}  // namespace

// With three courses the width is 20*2+275 = 315 and the height is 32+3*46+8 = 178.
CourseLevel::CourseLevel(const Table& table)
    : ui::Window(table.name, kButtonLeft * 2 + kButtonWidth,
                 kFirstButtonTop + static_cast<int>(table.courses.size()) * kButtonStep + 8),
      table_(table) {
  top = add_title(table.title);
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
  for (size_t i = 0; i < rows.size(); ++i) {
    const Course& course = table.courses[i];
    Row& row = rows[i];
    const int button_top = kFirstButtonTop + static_cast<int>(i) * kButtonStep;
    row.image =
        add<platform::Image>(course.stem, platform::Bounds{kButtonLeft, button_top, kButtonWidth, kButtonHeight});
    row.label = ui::add_caption(*this, std::string(course.stem) + "l", *row.image, course.caption);
    row.image->set_hint(course.hint);
    row.label->set_hint(course.hint);
    buttons_.add(row.image, "farm", {row.label}, [this, i] { enrol(i); });
  }
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*top);
  ui::make_drag_handle(*this);
}

void CourseLevel::FormCreate() {
  set_double_buffered(true);
  for (Row& row : rows) row.open = true;
  buttons_.reset();
}

void CourseLevel::set_row_enabled(const Row& row, bool on) {
  row.image->set_enabled(on);
  row.label->set_enabled(on);
}

// One course at a time: the whole window is off until this one ends. It
// starts when the player is back on the main screen and the clock runs.
void CourseLevel::enrol(size_t index) {
  const Course& course = table_.courses[index];
  // A failed payment leaves every row unchanged.
  if (!tarv->pay(course.price)) return;
  menu->*Tmenu::kCourses[course.timer].on = true;
  rows[index].open = false;
  // Bought or not, every row goes off; refresh_courses later re-enables only rows whose open flag
  // survives.
  for (const Row& row : rows) set_row_enabled(row, false);
  tarv->Studing = true;
  tarv->show_info(course.enrolment);
}

void CourseLevel::refresh_courses() {
  for (const Row& row : rows)
    if (row.open) set_row_enabled(row, true);
}

void CourseLevel::close_course(size_t index) { set_row_enabled(rows[index], false); }
