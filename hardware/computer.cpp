#include "hardware/computer.h"

#include "screen/play.h"

Tcomp* comp = nullptr;

Tcomp::Tcomp() : ui::Window("comp", 542, 381) {
  top = add_title("Мой компьютер");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
