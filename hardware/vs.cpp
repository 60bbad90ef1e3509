#include "hardware/vs.h"

#include "hardware/dsel.h"

Tvshop* vshop = nullptr;

Tvshop::Tvshop() : ui::Window("vshop", 289, 236) {
  top = add_title("Отдел видео карт NVidia");
  close = add_cross(ui::Cross::Latin, back_to([] { return devsel; }));
}
