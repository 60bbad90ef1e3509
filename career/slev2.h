/*
 * Declares the level-2 course window and the global pointer that the study-level choice shows.
 */
#pragma once

#include "career/course_level.h"

// Level-2 courses.
class Tstudy2 : public CourseLevel {
 public:
  Tstudy2();
};

extern Tstudy2* study2;
