#include "software/ssel.h"

#include "city/trav.h"

Tsoftsel* softsel = nullptr;

Tsoftsel::Tsoftsel() : ui::Window("softsel", 249, 268) {
  top = add_title("Магазин ПО");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
}
