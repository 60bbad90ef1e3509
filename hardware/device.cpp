#include "hardware/device.h"

#include "hardware/computer.h"

Tdevset* devset = nullptr;

Tdevset::Tdevset() : ui::Window("devset", 715, 313) {
  top = add_title("Управление устройствами");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
}
