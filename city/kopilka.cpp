#include "city/kopilka.h"

#include "screen/gamer.h"

Tkop* kop = nullptr;

Tkop::Tkop() : ui::Window("kop", 300, 200) {
  top = add_title("Копилка");
  close = add_cross(ui::Cross::Latin, back_to([] { return person; }));
}
