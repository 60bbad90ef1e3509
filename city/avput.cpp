#include "city/avput.h"

#include "city/trav.h"

Tavpath* avpath = nullptr;

Tavpath::Tavpath() : ui::Window("avpath", 271, 154) {
  top = add_title("Авто рынок");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
}
