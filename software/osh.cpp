#include "software/osh.h"

#include "software/ssel.h"

Tosshop* osshop = nullptr;

Tosshop::Tosshop() : ui::Window("osshop", 281, 269) {
  top = add_title("Отдел ОС");
  close = add_cross(ui::Cross::Latin, back_to([] { return softsel; }));
}
