#include "screen/player.h"

Tinit* init = nullptr;

Tinit::Tinit() : ui::Window("init", 328, 254) {
  Label1 = add_title("Программа регистрации", "Label1");
}
