#include "city/kompsalon.h"

#include "city/trav.h"

Tksalon* ksalon = nullptr;

Tksalon::Tksalon() : ui::Window("ksalon", 330, 240) {
  top = add_title("Компьютерный клуб");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
}
