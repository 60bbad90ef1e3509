#include "screen/gamer.h"

#include "screen/play.h"

Tperson* person = nullptr;

Tperson::Tperson() : ui::Window("person", 511, 163) {
  top = add_title("Персонаж");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
