#include "hardware/mds.h"

#include "hardware/dsel.h"

Tmdshop* mdshop = nullptr;

Tmdshop::Tmdshop() : ui::Window("mdshop", 306, 152) {
  top = add_title("Отдел модемов");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
