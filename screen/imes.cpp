#include "screen/imes.h"

#include "engine/class.h"

Tmes* mes = nullptr;

Tmes::Tmes()
    : MessageBox({"mes", 429, 159, "mes_fon.bmp", {48, 56, 369, 57}, 184, 120, 208, 128, platform::clBlack, false}) {
  set_color(platform::clRed);
}

void Tmes::okClick() {
  text->set_caption("");
  if (!fatal) {
    close();
    return;
  }
  // The last message of the game: the application's end closes the box.
  tarv->end_game();
}
