#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Installing and removing programs: a button starts a sweep of the cells and
// then their fill, and only the fill's end moves the program between lists.
class Tsoftset : public ui::Window {
 public:
  Tsoftset();
  void FormCreate() override;

  void setupClick();
  void delClick();
  void t1Timer();
  void t2Timer();
  void t3Timer();
  void t4Timer();
  void install_program(std::string name);  // by value: it clears toSetup, the usual caller
  void remove_program(std::string name);   // by value: it clears toDel

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* Label1;
  platform::Label* Label2;
  // Programs owned and not installed, and the installed ones: a name stands
  // in one of them at most.
  platform::ListBox* nseted;
  platform::ListBox* seted;
  platform::Image* setup;
  platform::Label* setupl;
  platform::Image* del;
  platform::Label* dell;
  std::array<platform::Image*, 9> p{};  // p1 .. p9, p1 leftmost
  platform::Image* ngot;
  platform::Image* got;
  platform::Timer t1{250};  // install sweep
  platform::Timer t2{500};  // install fill
  platform::Timer t3{250};  // removal sweep
  platform::Timer t4{500};  // removal fill

  std::string toSetup;
  std::string toDel;
  // Shared by both sweeps and by both fills. They stay at 9 when an
  // operation ends, so a later one spends its first tick of each phase
  // resetting them.
  int32_t step1 = 0;
  int32_t step2 = 0;

 private:
  // The first `lit` cells lit, the rest dark; or the one cell `only`.
  void draw_cells(int lit);
  void draw_one_cell(int only);
  // The buttons and the cross, off while an operation runs.
  void set_controls_enabled(bool on);
  void sweep_tick(platform::Timer& sweep, platform::Timer& fill);
  // True when the fill has just ended.
  bool fill_tick(platform::Timer& fill);
  void finish_install(const std::string& name);

  ui::ButtonSet buttons_{ui::Switching::Single};
};

extern Tsoftset* softset;
