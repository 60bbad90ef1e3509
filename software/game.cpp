/*
 * Runs the games window: a list of titles, a play button, and a row of eight cells that fill one
 * per timer tick. playClick looks up the selected title. If it can still be played, playClick
 * disables play and close and starts the timer. timerTimer lights the cells and, on the last one,
 * stops the timer and calls finish_game. finish_game marks the title as spent, enables the
 * controls again and adds mood.
 */
#include "software/game.h"

#include <initializer_list>

#include "engine/class.h"
#include "engine/programs.h"
#include "software/setupedsoft.h"

Tgames* games = nullptr;

namespace {
constexpr uint32_t kPlayFun = 10;
constexpr int kCells = 8;
}  // namespace

Tgames::Tgames() : ui::Window("games", 367, 281) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Игры");
  close = add_cross(ui::Cross::Latin, back_to([] { return ssoft; }));
  close->set_left(352);
  games = add<platform::ListBox>("games", platform::Bounds{0, 16, 193, 265});
  games->set_color(platform::clBlack);
  games->set_font(font());
  play = add<platform::Image>("play", platform::Bounds{208, 32, 150, 30});
  playl = ui::add_caption_at(*this, "playl", *play, 254, 38, "Играть");
  buttons_.add(play, "main", {playl}, [this] { playClick(); });
  for (int i = 0; i < kCells; ++i)
    p[i] = add<platform::Image>("p" + std::to_string(i + 1), platform::Bounds{200 + 20 * i, 80, 19, 17});
  got = add<platform::Image>("got", platform::Bounds{0, 0, 19, 17});
  ngot = add<platform::Image>("ngot", platform::Bounds{0, 0, 19, 17});
  got->set_visible(false);
  ngot->set_visible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top, games}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  timer.on_timer = [this] { timerTimer(); };
  // Every title starts playable; canPlay is indexed in step with kGameTitles by can_play and
  // finish_game.
  canPlay.fill(true);
}

void Tgames::FormCreate() {
  fon->load(tarv->images_dir + "games_fon.jpg");
  got->load(tarv->images_dir + "got.jpg");
  ngot->load(tarv->images_dir + "ngot.jpg");
  draw_cells(0);
  buttons_.reset();
}

void Tgames::draw_cells(int lit) {
  // Example: with lit at 3, p[0] to p[2] copy got and p[3] to p[7] copy ngot.
  for (int i = 0; i < kCells; ++i) p[i]->copy_from(i < lit ? *got : *ngot);
}

void Tgames::playClick() {
  tarv->write_log("Вызвана функция игры на компьютере...");
  const int line = games->item_index();
  // With no selection, item_index is below zero; the upper check keeps a stale index from reading
  // past items.
  if (line < 0 || line >= games->count()) return;
  curGame = games->items()[line];
  // A title that is not in kGameTitles also counts as already played.
  if (!can_play(curGame)) {
    tarv->show_info("Вы уже проходили игру " + curGame);
    return;
  }
  play->set_enabled(false);
  playl->set_enabled(false);
  timer.set_enabled(true);
  close->set_enabled(false);
}

bool Tgames::can_play(const std::string& title) const {
  for (size_t i = 0; i < kGameTitles.size(); ++i)
    if (title == kGameTitles[i]) return canPlay[i];
  return false;
}

// A play ends with the step at 8, and only the next play's first tick resets
// it: the first play of a run is one tick shorter than the later ones.
void Tgames::timerTimer() {
  // Trace from 0: ticks one to seven light 1 to 7 cells, and tick eight lights all 8 and finishes.
  // A later play starts at 8, so its first tick only sets 0, and that play takes nine ticks.
  if (playStep >= 0 && playStep < kCells - 1) {
    draw_cells(playStep + 1);
    ++playStep;
  } else if (playStep == kCells - 1) {
    draw_cells(kCells);
    playStep = kCells;
    timer.set_enabled(false);
    finish_game(curGame);
  } else if (playStep == kCells) {
    playStep = 0;
  }
}

void Tgames::finish_game(std::string title) {
  // The cells go dark straight after the full row is drawn, so a finished row never stays on
  // screen.
  draw_cells(0);
  for (size_t i = 0; i < kGameTitles.size(); ++i) {
    if (title != kGameTitles[i]) continue;
    canPlay[i] = false;
    break;
  }
  curGame.clear();
  close->set_enabled(true);
  play->set_enabled(true);
  playl->set_enabled(true);
  // kPlayFun is 10, the same as the 10% in the message.
  tarv->add_fun(kPlayFun);
  tarv->show_info("Вы прошли игру " + title +
                  " и Ваше настроение увеличилось на 10%. Больше Вы не сможете играть в эту игру.");
}
