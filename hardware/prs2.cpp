#include "hardware/prs2.h"

#include "hardware/dsel.h"

Tprshop2* prshop2 = nullptr;

Tprshop2::Tprshop2() : ui::Window("prshop2", 337, 264) {
  top = add_title("Отдел процессоров Intel");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
