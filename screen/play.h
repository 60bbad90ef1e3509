#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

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
  // A month away: the same day of the next month (its last day when it is
  // shorter), with the day step's own indices kept in step.
  void skip_month();
  // A date as one number that orders dates (year, month, day); -1 when the
  // month is no month name.
  static int64_t date_order(int32_t year, const std::string& month, int32_t day);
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

  // The clock's timers; the table kClock gives each its interval, handler and
  // when it runs.
  platform::Timer ttime, tfun, thp, umTimer;
  platform::Timer devt1, devt2, devt3, soft1, soft2, twork;
  platform::Timer cpp, pas, php;
  platform::Timer cpp1level, pas1level, php1level, cpp2level, pas2level, php2level;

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
  // Hardware releases already made, by their row in the release calendar.
  std::array<bool, 18> hardwareReleased{};
  // Software releases already made, likewise.
  std::array<bool, 14> softwareReleased{};

  // A level course: whether it runs, the ticks it has done, its timer.
  struct Course {
    const char* name;  // its timer's
    bool Tmenu::*on;
    uint32_t Tmenu::*ticks;
    platform::Timer Tmenu::*timer;
    uint32_t interval;
  };
  enum CourseId : size_t { cpp1, pas1, php1, cpp2, pas2, php2 };
  static const std::array<Course, 6> kCourses;  // indexed by CourseId

  // Where stop_timers and start_timers switch a timer: with the day timer, with
  // the release calendars (before pending events run), or after pending events:
  // the study timer chosen by the study year, then the running courses.
  enum class ClockStep { day, calendars, study, courses };

  // A timer of the clock. It runs always, while its flag is set, or in the
  // study years of its bit mask.
  struct ClockTimer {
    const char* name;
    platform::Timer Tmenu::*timer;
    uint32_t interval;
    ClockStep step;
    bool Tmenu::*run = nullptr;
    uint32_t study_years = 0;  // bit n: study year n
    void (Tmenu::*handler)() = nullptr;
    const Course* course = nullptr;  // a course's timer runs course_step instead
  };
  // Within a step, in the order start_timers switches them on, which decides
  // which fires first when two fall due together.
  static const std::array<ClockTimer, 19> kClock;
  bool runs(const ClockTimer& t) const;

  // The work button's caption is the employment state; each has its own place.
  static constexpr ui::StateCaption kJobless{"Работа", 640};
  static constexpr ui::StateCaption kAtWork{"На работе...", 620};
  void set_work_caption(const ui::StateCaption& caption) { ui::show_state(*workl, caption); }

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
  void course_step(const Course& course);

 private:
  struct Decay;
  void decay(const Decay& d);
  void wire_clock();
  void switch_off(ClockStep step);
  void switch_on(ClockStep step);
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
