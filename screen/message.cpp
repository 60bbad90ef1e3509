#include "screen/message.h"

Tmess* mess = nullptr;

Tmess::Tmess()
    : MessageBox(
          {"mess", 430, 159, "mess_fon.bmp", {48, 48, 369, 73}, 184, 122, 208, 130, platform::clWindowText, true}) {
  set_color(platform::clBtnFace);
  // However it closes, it forgets its message.
  on_hide = [this] { text->set_caption(""); };
}

void Tmess::okClick() {
  close();
  text->set_caption("");
}
