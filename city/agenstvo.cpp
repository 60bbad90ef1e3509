#include "city/agenstvo.h"

#include "city/trav.h"

Thome* home = nullptr;

Thome::Thome() : ui::Window("home", 360, 300) {
  top = add_title("Агенство недвижимости");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
}
