#include "hardware/hs.h"

#include "hardware/dsel.h"

Thshop* hshop = nullptr;

Thshop::Thshop() : ui::Window("hshop", 289, 236) {
  Label1 = add_title("Отдел винчестеров SATA-II", "Label1");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
