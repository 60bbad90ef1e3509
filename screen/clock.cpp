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

void Tmenu::tfunTimer() {
  uint32_t& fun = tarv->Fun;
  fun = live::read_int(*funny);
  if (fun > 0) --fun;  // zero stays zero and ends the game below
  live::write(*funny, fun);
  show_mood();
  if (fun < 25 && !funWarned) {
    stop_timers();
    tarv->show_message("Внимание! Ваше настроение находится на низком уровне!");
    funWarned = true;
    tarv->resume_game();
  }
  if (fun == 3) {
    stop_timers();
    tarv->show_message("ВНИМАНИЕ! Ваше настроение почти иссякло! Срочно примите меры!");
    start_timers();
  }
  if (fun == 0) {
    tarv->show_message("Для Вас, " + tarv->player_name +
                       ", игра закончена, потому что Ваше настроение достигло самого низкого уровня!");
    tarv->pause_game();
    tarv->end_game();
  }
}

void Tmenu::thpTimer() {
  uint32_t& health = tarv->Health;
  health = live::read_int(*hp);
  if (health > 0) --health;
  live::write(*hp, health);
  if (health < 25 && !hpWarned) {
    stop_timers();
    tarv->show_message("Внимание! Ваше здоровье находится на низком уровне!");
    hpWarned = true;
    tarv->resume_game();
  }
  if (health == 3) {
    stop_timers();
    tarv->show_message("ВНИМАНИЕ! Ваше здоровье почти иссякло! Срочно примите меры!");
    tarv->resume_game();
  } else if (health == 0) {
    tarv->show_message("Для Вас, " + tarv->player_name +
                       ", игра закончена, потому что Ваше здоровье достигло самого низкого уровня и Вы умерли!");
    tarv->pause_game();
    tarv->end_game();
  }
}

void Tmenu::show_mood() {
  const auto fun = static_cast<int32_t>(tarv->Fun);
  const char* picture = fun >= 75 && fun <= 100  ? "high.bmp"
                        : fun >= 50 && fun <= 74 ? "good.bmp"
                        : fun >= 25 && fun <= 49 ? "middle.bmp"
                        : fun >= 0 && fun <= 24  ? "bad.bmp"
                                                 : nullptr;
  if (picture) smile->load(tarv->images_dir + picture);
}

void Tmenu::cap_mood() {
  if (tarv->MaxFun < live::read_int(*funny)) live::write(*funny, tarv->MaxFun);
}
