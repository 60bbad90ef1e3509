/*
 * Runs the computer club window, with one button per row of kGames that calls play with that row.
 * play charges kPrice, sets the mood read from the main menu's funny label and adds education
 * sub-points where the game has them. It then reports through the game message box. The buttons
 * are built in a loop, and the named fields are then pointed at the loop's controls.
 */
#include "city/kompsalon.h"

#include <string>

#include "city/trav.h"
#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

Tksalon* ksalon = nullptr;

const std::array<Tksalon::Game, 3> Tksalon::kGames = {{
    {"shoot", "Играть в 3D - Action'ы", "Играя в экшены Ваш уровень настроения повысится на 20%.", 20, 0,
     "Вы поиграли в шутеры и Ваше настроение увеличилось!", "Вы поиграли в шутеры и Ваше настроение в отличной форме!"},
    {"strateg", "Играть в стратегии",
     "Играя в стратегии Ваше настроение повысится на 10% и увеличится уровень образования.", 10, 2,
     "Вы поиграли в стратегии и Ваше настроение увеличилось!",
     "Вы поиграли в стратегии и Ваше настроение в отличной форме!"},
    {"rpg", "Играть в RPG", "Играя в RPG Ваше настроение повысится на 15% и немного увеличится уровень образования.",
     15, 1, "Вы поиграли в RPG и Ваше настроение увеличилось!",
     "Вы поиграли в RPG и Ваше настроение в отличной форме!"},
}};

namespace {
constexpr int kGameLeft = 27;
constexpr int kGameTop = 70;
constexpr int kGamePitch = 46;
constexpr platform::Bounds kButton{0, 0, 275, 37};
}  // namespace

Tksalon::Tksalon() : ui::Window("ksalon", 330, 250) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Компьютерный клуб");
  close = add_cross(ui::Cross::Latin, [this] { closeClick(); });
  std::array<platform::Image*, 3> images{};
  std::array<platform::Label*, 3> captions{};
  for (size_t i = 0; i < kGames.size(); ++i) {
    const Game& g = kGames[i];
    // Rows are 46 pixels apart from y 70: shooters at 70, strategies at 116 and RPG at 162.
    const platform::Bounds place{kGameLeft, kGameTop + kGamePitch * static_cast<int>(i), kButton.width, kButton.height};
    images[i] = add<platform::Image>(g.name, place);
    captions[i] = ui::add_caption(*this, std::string(g.name) + "l", *images[i], g.caption);
    images[i]->set_hint(g.hint);
    captions[i]->set_hint(g.hint);
    // The lambda keeps a reference to a row of the static table, which lives as long as the
    // program.
    buttons_.add(images[i], "farm", {captions[i]}, [this, &g] { play(g); });
  }
  shoot = images[0];
  shootl = captions[0];
  strateg = images[1];
  strategl = captions[1];
  rpg = images[2];
  rpgl = captions[2];
  change = add<platform::Label>("change", platform::Bounds{12, 26, 306, 32},
                                "Для просмотра свойств наведите на любую из игр.");
  change->set_auto_size(false);
  change->set_word_wrap(true);
  change->set_alignment(platform::Alignment::Center);
  ui::make_drag_handle(*change);
  buttons_.idle_on_move(*fon);
  buttons_.idle_on_move(*top);
  buttons_.idle_on_move(*this);
  // Each showing returns the buttons to their idle pictures.
  on_show = [this] { FormShow(); };
}

void Tksalon::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "ksalon_fon.jpg");
  reset_buttons();
}

void Tksalon::FormShow() { reset_buttons(); }

void Tksalon::reset_buttons() { buttons_.reset(); }

void Tksalon::shootClick() { play(kGames[0]); }
void Tksalon::strategClick() { play(kGames[1]); }
void Tksalon::rpgClick() { play(kGames[2]); }

void Tksalon::play(const Game& game) {
  tarv->pause_game();
  if (!tarv->pay(kPrice)) {
    tarv->show_message(kNoMoney);
    return;
  }
  // The club sets the mood itself, down to the cap when it stood above it.
  const uint32_t fun = live::read_int(*menu->funny);
  // The first test keeps the unsigned subtraction from going below zero. With MaxFun 100 and the
  // shooters' 20, a mood of 70 becomes 90. At 80 the gap of 20 is not larger than 20, so the mood
  // is set to 100 and the capped text is shown. A mood of 120 is brought down to 100.
  const bool raised = fun < tarv->MaxFun && tarv->MaxFun - fun > game.mood;
  tarv->Fun = raised ? fun + game.mood : tarv->MaxFun;
  live::write(*menu->funny, tarv->Fun);
  menu->funWarned = false;  // the low-mood warning may come again
  // Shooters give none and skip this call, strategies give 2 and RPG gives 1.
  if (game.education > 0) tarv->add_sub_to_um(game.education);
  tarv->show_message(raised ? game.raised : game.capped);
  tarv->pause_game();
}

void Tksalon::closeClick() {
  hide();
  travel->show();
  tarv->pause_game();
}
