#include "hardware/mbs.h"

#include "hardware/dsel.h"

Tmbshop* mbshop = nullptr;

Tmbshop::Tmbshop() : ui::Window("mbshop", 289, 189) {
  top = add_title("Отдел материнских плат Intel");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
