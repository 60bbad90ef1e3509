#include "career/now_work.h"

#include "screen/play.h"

Tnwork* nwork = nullptr;

Tnwork::Tnwork() : ui::Window("nwork", 360, 260) {
  top = add_title("Работа");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
