#include "software/soft.h"

#include "hardware/computer.h"

Tsoftset* softset = nullptr;

Tsoftset::Tsoftset() : ui::Window("softset", 497, 329) {
  top = add_title("Установка\\Удаление программ");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
  seted = add<platform::ListBox>("seted", platform::Bounds{344, 32, 153, 297});
}
