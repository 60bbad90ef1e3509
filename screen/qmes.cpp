#include "screen/qmes.h"

Tques* ques = nullptr;

Tques::Tques() : ui::Window("ques", 430, 160) {
  set_color(platform::clBtnFace);
}
