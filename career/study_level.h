#pragma once

#include "ui/buttons.h"
#include "ui/window.h"

// Study-level choice: each level opens once enough education steps are made,
// and neither while a course runs.
class Tteach_lev : public ui::Window {
 public:
  Tteach_lev();
  void FormCreate() override;

  platform::Label* top;
  platform::Label* close;
  platform::Label* Label2;  // how to open level 1, above it
  platform::Image* lev1;
  platform::Label* lev1l;
  platform::Image* lev2;
  platform::Label* lev2l;
  platform::Label* Label1;  // how to open level 2, below it

  // Education steps since start-up that open each level.
  static constexpr int32_t kFirstLevelSteps = 1;
  static constexpr int32_t kSecondLevelSteps = 25;

 private:
  void FormShow();
  platform::Label* add_note(const char* name, int top_edge, const char* text);

  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tteach_lev* teach_lev;
