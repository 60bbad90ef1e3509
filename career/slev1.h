/*
 * Declares the level-1 course window and the global pointer that the study-level choice shows.
 */
#pragma once

#include "career/course_level.h"

// Level-1 courses.
class Tstudy1 : public CourseLevel {
 public:
  Tstudy1();
};

extern Tstudy1* study1;
