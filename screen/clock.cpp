// The main screen's clock: stopping and starting it, and mood and health decay.
#include <array>
#include <cstddef>

#include "city/ccar.h"
#include "engine/class.h"
#include "engine/live.h"
#include "platform/application.h"
#include "screen/play.h"

namespace {

// Money is read back at every stop and start; a caption that is no number
// (never in play) must not keep the clock from stopping.
bool read_back_money() {
  // Returns false instead of throwing, so stop_timers can go on; the log line is written when the
  // money caption cannot be read.
  try {
    tarv->Money = live::read_float(*menu->money);
    return true;
  } catch (const std::exception&) {
    tarv->write_log("Игра вырублена через: ПКМ->Закрыть");
    return false;
  }
}

}  // namespace

// Defined before kClock because clock_table reads kCourses while it is evaluated as a constant.
constexpr std::array<Tmenu::Course, 6> Tmenu::kCourses = {{
    {"cpp1level", &Tmenu::cpp1On, &Tmenu::cpp1Ticks, &Tmenu::cpp1level, 4500},
    {"pas1level", &Tmenu::pas1On, &Tmenu::pas1Ticks, &Tmenu::pas1level, 4500},
    {"php1level", &Tmenu::php1On, &Tmenu::php1Ticks, &Tmenu::php1level, 4500},
    {"cpp2level", &Tmenu::cpp2On, &Tmenu::cpp2Ticks, &Tmenu::cpp2level, 6750},
    {"pas2level", &Tmenu::pas2On, &Tmenu::pas2Ticks, &Tmenu::pas2level, 6750},
    {"php2level", &Tmenu::php2On, &Tmenu::php2Ticks, &Tmenu::php2level, 6750},
}};

namespace {

// Sets bit y for each study year in the range: study_years(4, 5) is 0x30.
constexpr uint32_t study_years(uint32_t first, uint32_t last) {
  uint32_t bits = 0;
  for (uint32_t y = first; y <= last; ++y) bits |= 1u << y;
  return bits;
}

constexpr std::array<Tmenu::ClockTimer, 19> clock_table() {
  using S = Tmenu::ClockStep;
  std::array<Tmenu::ClockTimer, 19> rows = {{
      {"tfun", &Tmenu::tfun, 2000, S::day, nullptr, 0, &Tmenu::tfunTimer},
      {"thp", &Tmenu::thp, 2900, S::day, nullptr, 0, &Tmenu::thpTimer},
      {"ttime", &Tmenu::ttime, 1500, S::day, nullptr, 0, &Tmenu::ttimeTimer},
      {"devt1", &Tmenu::devt1, 1200, S::calendars, &Tmenu::devt1On, 0, &Tmenu::devt1Timer},
      {"devt2", &Tmenu::devt2, 1200, S::calendars, &Tmenu::devt2On, 0, &Tmenu::devt2Timer},
      {"devt3", &Tmenu::devt3, 1200, S::calendars, &Tmenu::devt3On, 0, &Tmenu::devt3Timer},
      {"soft1", &Tmenu::soft1, 1200, S::calendars, &Tmenu::soft1On, 0, &Tmenu::soft1Timer},
      {"soft2", &Tmenu::soft2, 1200, S::calendars, &Tmenu::soft2On, 0, &Tmenu::soft2Timer},
      {"umTimer", &Tmenu::umTimer, 2500, S::calendars, nullptr, 0, &Tmenu::umTimerTimer},
      {"twork", &Tmenu::twork, 1200, S::calendars, &Tmenu::tworkOn, 0, &Tmenu::tworkTimer},
      {"pas", &Tmenu::pas, 11000, S::study, nullptr, study_years(2, 2), &Tmenu::pasTimer},
      {"php", &Tmenu::php, 11000, S::study, nullptr, study_years(3, 3), &Tmenu::phpTimer},
      {"cpp", &Tmenu::cpp, 11000, S::study, nullptr, study_years(4, 5), &Tmenu::cppTimer},
  }};
  // The course rows fill the last six places, starting at 19 - 6 = 13, right after the thirteen
  // fixed rows. They have no handler and point at their Course instead.
  size_t i = rows.size() - Tmenu::kCourses.size();
  for (const Tmenu::Course& c : Tmenu::kCourses)
    rows[i++] = {c.name, c.timer, c.interval, S::courses, c.on, 0, nullptr, &c};
  return rows;
}

}  // namespace

constexpr std::array<Tmenu::ClockTimer, 19> Tmenu::kClock = clock_table();

// Only sets intervals and handlers; whether each timer runs is left to switch_on and switch_off.
void Tmenu::wire_clock() {
  for (const ClockTimer& row : kClock) {
    platform::Timer& timer = this->*row.timer;
    timer.set_interval(row.interval);
    if (row.course)
      timer.on_timer = [this, course = row.course] { course_step(*course); };
    else
      timer.on_timer = [this, handler = row.handler] { (this->*handler)(); };
  }
}

// A run flag wins. Otherwise a study mask decides, with studyYear below 32 so the shift stays
// defined: studyYear 5 against 0x30 gives 1. Rows with neither always run.
bool Tmenu::runs(const ClockTimer& t) const {
  if (t.run) return this->*t.run;
  if (t.study_years) return studyYear < 32 && (t.study_years >> studyYear & 1u);
  return true;
}

// Disables every row of the step, whatever its run flag says.
void Tmenu::switch_off(ClockStep step) {
  for (const ClockTimer& row : kClock)
    if (row.step == step) (this->*row.timer).set_enabled(false);
}

// Switches on only; a timer that does not run now stays as it is.
void Tmenu::switch_on(ClockStep step) {
  for (const ClockTimer& row : kClock)
    if (row.step == step && runs(row)) (this->*row.timer).set_enabled(true);
}

void Tmenu::stop_timers() {
  switch_off(ClockStep::day);
  // The short-circuit leaves the car timer alone when the money caption cannot be read.
  if (read_back_money() && canCar->learning) canCar->timer.set_enabled(false);
  tarv->show_home();
  tarv->set_max_fun();
  switch_off(ClockStep::calendars);
  // The study and course timers are still on while pending events run.
  platform::app().process_messages();
  switch_off(ClockStep::study);
  switch_off(ClockStep::courses);
}

// Runs stop_timers in reverse. Day timers come first, then calendar timers once the shown values
// are rewritten. Pending events are processed before the study and course timers come back.
void Tmenu::start_timers() {
  switch_on(ClockStep::day);
  tarv->OnGame = true;
  tarv->OnPlay = true;
  // Enabled or disabled to match learning, so a car course not in progress stays off.
  canCar->timer.set_enabled(canCar->learning == 1);
  tarv->show_home();
  tarv->set_max_fun();
  read_back_money();
  live::write(*money, tarv->Money);
  live::write(*funny, tarv->Fun);
  live::write(*hp, tarv->Health);
  switch_on(ClockStep::calendars);
  platform::app().process_messages();
  set_study_timers();
  switch_on(ClockStep::courses);
}

namespace {

// Both levels apply to mood and health alike.
constexpr uint32_t kLowLevel = 25;    // below it: the first warning
constexpr uint32_t kUrgentLevel = 3;  // the last warning

}  // namespace

// Mood and health fall the same way; they differ in their captions and words.
struct Tmenu::Decay {
  platform::Label* caption;
  uint32_t& value;
  bool& warned;
  const char* low_warning;
  const char* urgent_warning;
  const char* ending;  // follows "Для Вас, <name>, игра закончена, потому что Ваше "
};

// value refers to tarv's own counter, so reading the caption and writing it back keeps the two in
// step.
void Tmenu::decay(const Decay& d) {
  d.value = live::read_int(*d.caption);
  if (d.value > 0) --d.value;  // zero stays zero and ends the game below
  live::write(*d.caption, d.value);
  if (d.caption == funny) show_mood();
  // The first tick below 25 warns once, guarded by warned. The clock is stopped around each
  // message and resumed after it.
  if (d.value < kLowLevel && !d.warned) {
    stop_timers();
    tarv->show_message(d.low_warning);
    d.warned = true;
    tarv->resume_game();
  }
  // Exactly 3 gives the urgent warning. The counter falls by one a tick, so it hits 3 once on each
  // way down. Reaching 0 ends the game without resuming.
  if (d.value == kUrgentLevel) {
    stop_timers();
    tarv->show_message(d.urgent_warning);
    tarv->resume_game();
  } else if (d.value == 0) {
    tarv->show_message("Для Вас, " + tarv->player_name + ", игра закончена, потому что Ваше " + d.ending);
    tarv->pause_game();
    tarv->end_game();
  }
}

void Tmenu::tfunTimer() {
  decay({funny, tarv->Fun, funWarned, "Внимание! Ваше настроение находится на низком уровне!",
         "ВНИМАНИЕ! Ваше настроение почти иссякло! Срочно примите меры!",
         "настроение достигло самого низкого уровня!"});
}

void Tmenu::thpTimer() {
  decay({hp, tarv->Health, hpWarned, "Внимание! Ваше здоровье находится на низком уровне!",
         "ВНИМАНИЕ! Ваше здоровье почти иссякло! Срочно примите меры!",
         "здоровье достигло самого низкого уровня и Вы умерли!"});
}

namespace {

// The mood picture for each range of mood.
struct MoodPicture {
  int32_t from, to;
  const char* file;
};
// The ranges cover 0..100 without gaps. A mood of 60 loads good.bmp, while a value above 100
// matches none and leaves the picture as it was.
constexpr MoodPicture kMoodPictures[] = {
    {75, 100, "high.bmp"}, {50, 74, "good.bmp"}, {25, 49, "middle.bmp"}, {0, 24, "bad.bmp"}};

}  // namespace

void Tmenu::show_mood() {
  const auto fun = static_cast<int32_t>(tarv->Fun);
  for (const MoodPicture& m : kMoodPictures)
    if (fun >= m.from && fun <= m.to) smile->load(tarv->images_dir + m.file);
}

// Only lowers the shown mood to MaxFun; it never raises it.
void Tmenu::cap_mood() {
  if (tarv->MaxFun < live::read_int(*funny)) live::write(*funny, tarv->MaxFun);
}
