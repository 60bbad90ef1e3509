#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "screen/play.h"
#include "ui/buttons.h"
#include "ui/window.h"

class Ttarv;

// A window of paid courses: three courses of one level, each an image button
// that buys it. Both level windows are this class fed by their own table.
class CourseLevel : public ui::Window {
 public:
  struct Course {
    const char* stem;  // the image's name; its caption label adds "l"
    const char* caption;
    uint32_t price;
    const char* hint;
    const char* enrolment;  // the information box when it is bought
    const char* ending;     // the game message box when it ends
    void (Ttarv::*step)();  // the language step of each tick
    uint32_t sub_points;    // education sub-points of each tick
    Tmenu::CourseId timer;  // its row of Tmenu::kCourses
  };
  struct Table {
    const char* name;
    const char* title;
    uint32_t steps;  // ticks that make a step; the next tick ends the course
    std::array<Course, 3> courses;
  };

  explicit CourseLevel(const Table& table);
  void FormCreate() override;

  const Table& table() const { return table_; }
  // Enables again the courses not bought yet.
  void refresh_courses();
  // A finished course: its button stays off for the rest of the run.
  void close_course(size_t index);

  struct Row {
    platform::Image* image;
    platform::Label* label;
    bool open;  // not bought yet in this run
  };
  std::array<Row, 3> rows{};

  platform::Label* top;
  platform::Label* close;
  platform::Image*& cpp = rows[0].image;
  platform::Label*& cppl = rows[0].label;
  bool& cppOpen = rows[0].open;
  platform::Image*& pas = rows[1].image;
  platform::Label*& pasl = rows[1].label;
  bool& pasOpen = rows[1].open;
  platform::Image*& php = rows[2].image;
  platform::Label*& phpl = rows[2].label;
  bool& phpOpen = rows[2].open;

 private:
  void enrol(size_t index);
  void set_row_enabled(const Row& row, bool on);

  const Table& table_;
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};
