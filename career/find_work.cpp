#include "career/find_work.h"

#include "screen/play.h"

Tfwork* fwork = nullptr;

Tfwork::Tfwork() : ui::Window("fwork", 330, 250) {
  top = add_title("Поиск работы");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
