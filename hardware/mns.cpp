#include "hardware/mns.h"

#include "hardware/dsel.h"

Tmnshop* mnshop = nullptr;

Tmnshop::Tmnshop() : ui::Window("mnshop", 289, 193) {
  top = add_title("Отдел мониторов LCD");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
