#include "city/farm.h"

#include "city/trav.h"

Tapteka* apteka = nullptr;

Tapteka::Tapteka() : ui::Window("apteka", 330, 220) {
  top = add_title("Городская аптека");
  close = add_cross(ui::Cross::Cyrillic, back_to([] { return travel; }));
}
