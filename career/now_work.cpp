#include "career/now_work.h"

#include "screen/play.h"

Tnwork* nwork = nullptr;

Tnwork::Tnwork() : ui::Window("nwork", 360, 260) {
  top = add_title("Работа");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
  mark = add<platform::Label>("mark", platform::Bounds{24, 40, 0, 0}, "----");
  office = add<platform::Label>("office", platform::Bounds{24, 64, 0, 0}, "----");
  zp = add<platform::Label>("zp", platform::Bounds{24, 88, 0, 0}, "0");
}
