/*
 * Runs the bar-holding mini-game with two timers. time drains the bar by one every 65 ms, and
 * ttime counts the seconds caption down once a second. The first panel click starts both timers
 * and disables the close cross; each later click adds two. Whichever comes first ends the attempt:
 * an empty bar on a drain tick loses, and a zero caption with bar left wins. Both endings stop the
 * timers, change mood, restore the thirty-second caption, re-enable the cross and return to the
 * main screen.
 */
#include "screen/mini.h"

#include <cstdint>
#include <string>

#include "engine/class.h"
#include "platform/text.h"
#include "screen/play.h"

Tlines* lines = nullptr;

namespace {
constexpr int kFullBar = 100;
constexpr int kBarAfterWin = 30;
constexpr int kBarPerClick = 2;
constexpr char kSeconds[] = "30";
constexpr uint32_t kMoodAtStake = 5;
}  // namespace

Tlines::Tlines() : ui::Window("lines", 482, 181) {
  top = add_title("Мини-игра \"УДЕРЖАНИЕ ПОЛОСЫ\"");
  // Leaving by the cross resumes the game clock; the cross stays disabled while an attempt runs.
  close = add_cross(ui::Cross::Latin, [this] {
    hide();
    menu->show();
    tarv->resume_game();
  });
  const platform::Bounds rules{8, 22, 466, 58};
  inst = add<platform::Label>("inst", rules,
                              "Суть игры \"УДЕРЖАНИЕ ПОЛОСЫ\" в том, чтобы удержать постоянно убывающую полосу в "
                              "течение 30 секунд. Если удается ее удержать, то игрок получает +5% к настроению, а "
                              "если же не удается удержать полосу, то -5% к настроению игрока.");
  inst->set_auto_size(false);
  inst->set_word_wrap(true);
  inst->set_font(platform::Font{"Verdana", 11, false, platform::clWhite});
  ui::make_drag_handle(*inst);

  panel = add<platform::Panel>("panel", platform::Bounds{8, 86, 330, 50}, "КЛИКАТЬ СЮДА");
  panel->set_font(platform::Font{"Verdana", 13, true, platform::clWhite});
  panel->on_click = [this] { panelClick(); };
  // Quick clicking is the whole game: the second click of a pair counts too.
  panel->on_dbl_click = [this] { panelClick(); };
  line = add<platform::ProgressBar>("line", platform::Bounds{8, 146, 466, 22}, 0, kFullBar);
  line->set_position(kFullBar);
  t = add<platform::Label>("t", platform::Bounds{380, 84, 0, 0}, kSeconds);
  t->set_font(platform::Font{"Verdana", 40, true, platform::clRed});
  ui::make_drag_handle(*t);

  time.on_timer = [this] { timeTimer(); };
  ttime.on_timer = [this] { ttimeTimer(); };
}

void Tlines::FormCreate() {
  set_double_buffered(true);
  line->set_bar_color(platform::clBlue);
}

void Tlines::prepare() {
  line->set_position(kFullBar);
  t->set_caption(kSeconds);
  time.set_enabled(false);
  ttime.set_enabled(false);
}

void Tlines::panelClick() {
  // Whether time is enabled doubles as the flag for an attempt in progress.
  if (!time.enabled()) {  // the first click starts the attempt and moves nothing
    time.set_enabled(true);
    ttime.set_enabled(true);
    close->set_enabled(false);
    return;
  }
  // Each click adds 2 against a drain of about 15 a second (1000 / 65), so roughly eight clicks a
  // second hold the bar level.
  line->set_position(line->position() + kBarPerClick);
}

void Tlines::timeTimer() {
  // The loss is caught on the tick after the bar reaches 0, not on the decrement that empties it.
  if (line->position() < 1) {
    lost();
    return;
  }
  line->set_position(line->position() - 1);
}

void Tlines::ttimeTimer() {
  // Starting from "30", the caption shows "0" after 30 ticks and the win comes on the 31st, but
  // only if the bar still has something left.
  if (t->caption() == "0" && line->position() > 0) {
    won();
    return;
  }
  t->set_caption(std::to_string(static_cast<int64_t>(platform::str_to_int(t->caption())) - 1));
}

void Tlines::lost() {
  time.set_enabled(false);
  ttime.set_enabled(false);
  tarv->show_message("Вы не смогли удержать полосу! -5% к настроению!");
  tarv->rem_fun(kMoodAtStake);
  hide();
  menu->show();
  tarv->resume_game();
  line->set_position(kFullBar);
  t->set_caption(kSeconds);
  close->set_enabled(true);
}

void Tlines::won() {
  time.set_enabled(false);
  ttime.set_enabled(false);
  // A win leaves the bar at 30 rather than full; prepare refills it the next time the main screen
  // opens the game.
  line->set_position(kBarAfterWin);
  t->set_caption(kSeconds);
  tarv->show_message("Поздравляем! Вы выиграли! +5% к настроению.");
  tarv->add_fun(kMoodAtStake);
  hide();
  menu->show();
  close->set_enabled(true);
}
