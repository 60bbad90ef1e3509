#include "software/soft.h"

#include "hardware/computer.h"

Tsoftset* softset = nullptr;

Tsoftset::Tsoftset() : ui::Window("softset", 497, 329) {
  top = add_title("Установка\\Удаление программ");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
  nseted = add<platform::ListBox>("nseted", platform::Bounds{0, 32, 153, 297});
  seted = add<platform::ListBox>("seted", platform::Bounds{344, 32, 153, 297});
}
