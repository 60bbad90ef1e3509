#include "screen/inf.h"

#include "app/main.h"

Tinfor* infor = nullptr;

Tinfor::Tinfor() : ui::Window("infor", 329, 367) {
  top = add_title("Информация");
  close = add_cross(ui::Cross::Latin, back_to([] { return Form1; }));
}
