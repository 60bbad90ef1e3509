#include "city/dance.h"

#include "city/trav.h"

Tinclub* inclub = nullptr;

Tinclub::Tinclub() : ui::Window("inclub", 455, 305) {
  set_double_buffered(false);
  top = add_title("Дискотека");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
}
