#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/timer.h"
#include "ui/buttons.h"
#include "ui/window.h"

// The main game screen: the live values, the date, the way to every place,
// and the nineteen timers that are the game clock.
class Tmenu : public ui::Window {
 public:
  Tmenu();
  void FormCreate() override;

  // The clock.
  void stop_timers();
  void start_timers();
  // The mood picture by the mood value, and the mood caption lowered to the cap.
  void show_mood();
  void cap_mood();
  // The idle picture into every button and quick icon.
  void reset_buttons();
  // The university curriculum by the academic year, and its timer.
  void check_study_year();
  void set_study_timers();

  platform::Image* wnd;
  platform::Label* top;
  platform::Label* close;
  platform::Label* min;
  platform::Image* ico;
  platform::Image* smile;
  platform::PopupMenu pm{*this};

  // Live values and the date.
  platform::Label* name;
  platform::Label* sname;
  platform::Label* nick;
  platform::Label* hp;
  platform::Label* funny;
  platform::Label* status;
  platform::Label* xp;
  platform::Label* money;
  platform::Label* home;
  platform::Label* Label17;
  platform::Label* mark;
  platform::Label* office;
  platform::Label* zp;
  platform::Label* stipendiya;
  platform::Label* day;
  platform::Label* dow;
  platform::Label* month;
  platform::Label* year;

  // Buttons and their captions.
  platform::Image* trav;
  platform::Label* travl;
  platform::Image* computer;
  platform::Label* computerl;
  platform::Image* player;
  platform::Label* playerl;
  platform::Image* work;
  platform::Label* workl;
  platform::Image* teach;
  platform::Label* teachl;
  platform::Image* dev;
  platform::Label* devl;
  platform::Image* bill;
  platform::Label* billl;
  platform::Image* main;
  platform::Label* mainl;
  platform::Image* qsettins;
  platform::Image* qload;
  platform::Image* qexit;

  // The clock's timers.
  platform::Timer ttime{1500};
  platform::Timer tfun{2000};
  platform::Timer thp{2900};
  platform::Timer umTimer{2500};
  platform::Timer devt1{1200};
  platform::Timer devt2{1200};
  platform::Timer devt3{1200};
  platform::Timer soft1{1200};
  platform::Timer soft2{1200};
  platform::Timer twork{1200};
  platform::Timer cpp{11000};
  platform::Timer pas{11000};
  platform::Timer php{11000};
  platform::Timer cpp1level{4500};
  platform::Timer pas1level{4500};
  platform::Timer php1level{4500};
  platform::Timer cpp2level{6750};
  platform::Timer pas2level{6750};
  platform::Timer php2level{6750};

  // Own fields; FormCreate gives them their start values.
  uint32_t studyYear = 1;
  bool devt1On = true;
  bool devt2On = false;
  bool devt3On = false;
  bool newYearDone = false;
  bool soft1On = true;
  bool soft2On = false;
  bool tworkOn = true;
  bool funWarned = false;
  bool hpWarned = false;
  bool payFare = true;
  bool quitting = false;
  uint32_t umTicks = 0;
  bool cpp1On = false, pas1On = false, php1On = false;
  uint32_t cpp1Ticks = 0, pas1Ticks = 0, php1Ticks = 0;
  bool cpp2On = false, pas2On = false, php2On = false;
  uint32_t cpp2Ticks = 0, pas2Ticks = 0, php2Ticks = 0;
  uint32_t payDay = 0;

  // Timer handlers.
  void ttimeTimer();
  void tfunTimer();
  void thpTimer();
  void umTimerTimer();
  void devt1Timer();
  void devt2Timer();
  void devt3Timer();
  void soft1Timer();
  void soft2Timer();
  void tworkTimer();
  void cppTimer();
  void pasTimer();
  void phpTimer();
  void cpp1levelTimer();
  void pas1levelTimer();
  void php1levelTimer();
  void cpp2levelTimer();
  void pas2levelTimer();
  void php2levelTimer();

 private:
  struct Decay;
  void decay(const Decay& d);
  void build_layout();
  void bind_buttons();
  void FormShow();
  void FormHide();
  void FormKeyDown(const platform::KeyEvent& e);
  bool FormCloseQuery();
  void go_to_main_menu();
  void leave_for(platform::Form* place);
  platform::Label* add_text(const std::string& name, int left, int top, const std::string& caption);

  ui::ButtonSet buttons_{ui::Switching::SingleReleaseAll};
  ui::ButtonSet quick_{ui::Switching::Single, ".bmp"};
};

extern Tmenu* menu;
