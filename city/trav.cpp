#include "city/trav.h"

#include "screen/play.h"

Ttravel* travel = nullptr;

Ttravel::Ttravel() : ui::Window("travel", 330, 479) {
  top = add_title("Поездка");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
