#include "hardware/dsel.h"

#include "city/trav.h"

Tdevsel* devsel = nullptr;

Tdevsel::Tdevsel() : ui::Window("devsel", 505, 386) {
  top = add_title("Выбор отдела");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
}
