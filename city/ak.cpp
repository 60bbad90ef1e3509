#include "city/ak.h"

#include "city/kopilka.h"

Taddk* addk = nullptr;

Taddk::Taddk() : ui::Window("addk", 300, 170) {
  top = add_title("Добавление денег в копилку");
  close = add_cross(ui::Cross::Latin, back_to([] { return kop; }));
}
