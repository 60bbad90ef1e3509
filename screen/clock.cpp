// The main screen's clock: stopping and starting it, and mood and health decay.
#include "city/ccar.h"
#include "engine/class.h"
#include "engine/live.h"
#include "platform/application.h"
#include "screen/play.h"

namespace {

// Money is read back at every stop and start; a caption that is no number
// (never in play) must not keep the clock from stopping.
bool read_back_money() {
  try {
    tarv->Money = live::read_float(*menu->money);
    return true;
  } catch (const std::exception&) {
    tarv->write_log("Игра вырублена через: ПКМ->Закрыть");
    return false;
  }
}

}  // namespace

void Tmenu::stop_timers() {
  tfun.set_enabled(false);
  ttime.set_enabled(false);
  thp.set_enabled(false);
  if (read_back_money() && canCar->learning) canCar->timer.set_enabled(false);
  tarv->show_home();
  tarv->set_max_fun();
  for (platform::Timer* t : {&devt1, &devt2, &devt3, &soft1, &soft2, &umTimer, &twork}) t->set_enabled(false);
  // Every timer is off before pending events run, so none of them can fire
  // while the clock is being stopped.
  for (platform::Timer* t : {&cpp, &pas, &php, &cpp1level, &pas1level, &php1level, &cpp2level, &pas2level, &php2level})
    t->set_enabled(false);
  platform::app().process_messages();
}

void Tmenu::start_timers() {
  tfun.set_enabled(true);
  tarv->OnGame = true;
  thp.set_enabled(true);
  tarv->OnPlay = true;
  ttime.set_enabled(true);
  canCar->timer.set_enabled(canCar->learning == 1);
  tarv->show_home();
  tarv->set_max_fun();
  read_back_money();
  live::write(*money, tarv->Money);
  live::write(*funny, tarv->Fun);
  live::write(*hp, tarv->Health);
  if (devt1On) devt1.set_enabled(true);
  if (devt2On) devt2.set_enabled(true);
  if (devt3On) devt3.set_enabled(true);
  if (soft1On) soft1.set_enabled(true);
  if (soft2On) soft2.set_enabled(true);
  umTimer.set_enabled(true);
  if (tworkOn) twork.set_enabled(true);
  platform::app().process_messages();
  set_study_timers();
  if (cpp1On) cpp1level.set_enabled(true);
  if (pas1On) pas1level.set_enabled(true);
  if (php1On) php1level.set_enabled(true);
  if (cpp2On) cpp2level.set_enabled(true);
  if (pas2On) pas2level.set_enabled(true);
  if (php2On) php2level.set_enabled(true);
}

namespace {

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

void Tmenu::decay(const Decay& d) {
  d.value = live::read_int(*d.caption);
  if (d.value > 0) --d.value;  // zero stays zero and ends the game below
  live::write(*d.caption, d.value);
  if (d.caption == funny) show_mood();
  if (d.value < kLowLevel && !d.warned) {
    stop_timers();
    tarv->show_message(d.low_warning);
    d.warned = true;
    tarv->resume_game();
  }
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
constexpr MoodPicture kMoodPictures[] = {
    {75, 100, "high.bmp"}, {50, 74, "good.bmp"}, {25, 49, "middle.bmp"}, {0, 24, "bad.bmp"}};

}  // namespace

void Tmenu::show_mood() {
  const auto fun = static_cast<int32_t>(tarv->Fun);
  for (const MoodPicture& m : kMoodPictures)
    if (fun >= m.from && fun <= m.to) smile->load(tarv->images_dir + m.file);
}

void Tmenu::cap_mood() {
  if (tarv->MaxFun < live::read_int(*funny)) live::write(*funny, tarv->MaxFun);
}
