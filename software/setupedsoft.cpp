#include "software/setupedsoft.h"

#include "hardware/computer.h"

Tssoft* ssoft = nullptr;

Tssoft::Tssoft() : ui::Window("ssoft", 447, 302) {
  top = add_title("Установленные программы");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
}
