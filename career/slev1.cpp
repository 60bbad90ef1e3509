/*
 * Sets the level-1 course window's title and a cross that returns to the menu.
 */
#include "career/slev1.h"

#include "screen/play.h"

Tstudy1* study1 = nullptr;

Tstudy1::Tstudy1() : ui::Window("study1", 300, 220) {
  top = add_title("Обучение на первом уровне");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
