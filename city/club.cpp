#include "city/club.h"

#include "city/trav.h"

Tsetka* setka = nullptr;

Tsetka::Tsetka() : ui::Window("setka", 346, 174) {
  top = add_title("Ночной клуб");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
}
