#include "screen/message.h"

Tmess* mess = nullptr;

Tmess::Tmess() : ui::Window("mess", 430, 159) {
  set_color(platform::clBtnFace);
  set_font(platform::Font{"MS Sans Serif", 11, false, platform::clWindowText});
}
