#include "software/gs.h"

#include "software/ssel.h"

Tgameshop* gameshop = nullptr;

Tgameshop::Tgameshop() : ui::Window("gameshop", 514, 300) {
  top = add_title("Отдел игр");
  close = add_cross(ui::Cross::Latin, back_to([] { return softsel; }));
}
