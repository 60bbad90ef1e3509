#include "hardware/mbs2.h"

#include "hardware/dsel.h"

Tmbshop2* mbshop2 = nullptr;

Tmbshop2::Tmbshop2() : ui::Window("mbshop2", 289, 189) {
  top = add_title("Отдел материнских плат AMD");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
