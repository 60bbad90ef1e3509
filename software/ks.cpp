#include "software/ks.h"

#include "software/ssel.h"

Tkshop* kshop = nullptr;

Tkshop::Tkshop() : ui::Window("kshop", 265, 345) {
  top = add_title("Отдел компиляторов");
  close = add_cross(ui::Cross::Latin, back_to([] { return softsel; }));
}
