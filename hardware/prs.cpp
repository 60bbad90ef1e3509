#include "hardware/prs.h"

#include "hardware/dsel.h"

Tprshop* prshop = nullptr;

Tprshop::Tprshop() : ui::Window("prshop", 337, 264) {
  top = add_title("Отдел процессоров AMD");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
