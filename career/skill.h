#pragma once

#include <array>
#include <cstdint>

#include "platform/controls.h"
#include "ui/window.h"

// The four basic skills, in the window's order from the top.
enum BasicSkill : size_t { kCppSkill, kPasSkill, kPhpSkill, kUmSkill };

// Basic skills: for each of C++, Pascal, PHP and education its level, a bar of
// ten segments and its sub-points, with buttons that work the skills by hand.
// The skill steps of the game state paint this window whether it is shown or not.
class Tskills : public ui::Window {
 public:
  Tskills();
  void FormCreate() override;
  // Redraws the four bars and levels from the game state.
  void show_skills();

  // One skill's row.
  struct Row {
    platform::Label* caption;
    std::array<platform::Image*, 10> segments;
    platform::Label* level;  // the working copy of the level
    platform::Label* sub;    // sub-points, written on show and by "+"
    platform::Button* step;  // one step
    platform::Button* plus;  // three sub-points
    uint32_t work_bar = 0;   // the bar during play
  };
  std::array<Row, 4> rows{};

  // Paints a row's segments: the first `filled` from y, the rest from n.
  void paint(Row& row, uint32_t filled);

  platform::Label* top;
  platform::Label* close;
  platform::Image* y;  // the filled segment, hidden
  platform::Image* n;  // the empty segment, hidden

  // Education steps made since start-up; it opens study levels and jobs.
  int32_t umAdded = 0;

  // The names the rest of the game knows them by.
  platform::Label*& cpp = rows[kCppSkill].level;
  platform::Label*& pas = rows[kPasSkill].level;
  platform::Label*& php = rows[kPhpSkill].level;
  platform::Label*& um = rows[kUmSkill].level;
  uint32_t& cppWorkBar = rows[kCppSkill].work_bar;
  uint32_t& pasWorkBar = rows[kPasSkill].work_bar;
  uint32_t& phpWorkBar = rows[kPhpSkill].work_bar;
  uint32_t& umWorkBar = rows[kUmSkill].work_bar;

 private:
  void FormShow();
};

extern Tskills* skills;
