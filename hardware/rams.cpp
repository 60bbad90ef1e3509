#include "hardware/rams.h"

#include "hardware/dsel.h"

Trshop* rshop = nullptr;

Trshop::Trshop() : ui::Window("rshop", 289, 236) {
  top = add_title("Отдел оперативной памяти");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
