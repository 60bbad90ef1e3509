#include "software/game.h"

#include "software/setupedsoft.h"

Tgames* games = nullptr;

Tgames::Tgames() : ui::Window("games", 367, 281) {
  top = add_title("Игры");
  close = add_cross(ui::Cross::Latin, back_to([] { return ssoft; }));
}
