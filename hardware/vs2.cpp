#include "hardware/vs2.h"

#include "hardware/dsel.h"

Tvshop2* vshop2 = nullptr;

Tvshop2::Tvshop2() : ui::Window("vshop2", 289, 236) {
  top = add_title("Отдел видео карт ATI");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
