#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/controls.h"
#include "ui/window.h"

// Advanced skills: twelve rows, each with a level, a bar of ten segments, a
// count of segments ever received and experience points toward the next
// segment. The values come from skill.pc at start-up and live only here.
class TdevSkill : public ui::Window {
 public:
  static constexpr size_t kRows = 12;
  static constexpr size_t kSegments = 10;

  TdevSkill();
  // Sets up dragging, then reads skill.pc; a failure stops the reading there.
  void FormCreate() override;

  // One more segment on row r; the eleventh empties the bar and raises the
  // level while it is below Bmax1.
  void add_dev_step(size_t r);
  // n experience points on row r; at most one step a call.
  void add_ex(size_t r, int32_t n);

  // One skill's row.
  struct Row {
    platform::Label* caption;
    std::array<platform::Image*, kSegments> segments;
    platform::Label* lev;
    platform::Label* ex;
    platform::Button* step;     // "+"
    platform::Button* plus_ex;  // "+ ex"
  };
  std::array<Row, kRows> rows{};

  // The rows' values, by row.
  std::array<int32_t, kRows> level{};
  std::array<int32_t, kRows> bar{};
  std::array<int32_t, kRows> count{};
  std::array<int32_t, kRows> ex{};

  platform::Label* top;
  platform::Label* close;
  platform::Image* y;  // the filled segment, hidden
  platform::Image* n;  // the empty segment, hidden

 private:
  void FormShow();
  void load_skills();
  // Draws row r's bar when it is 0 to 10; any other value leaves it as it is.
  void paint(size_t r);
};

extern TdevSkill* devSkill;
