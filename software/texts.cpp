#include "software/texts.h"

#include "software/ssel.h"

Ttextshop* textshop = nullptr;

Ttextshop::Ttextshop() : ui::Window("textshop", 250, 208) {
  top = add_title("Отдел офисных пакетов");
  close = add_cross(ui::Cross::Latin, back_to([] { return softsel; }));
}
