#include "screen/imes.h"

Tmes* mes = nullptr;

Tmes::Tmes() : ui::Window("mes", 429, 159) {
  set_color(platform::clRed);
}
