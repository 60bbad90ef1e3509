/*
 * Sets the level-2 course window's title and a cross that returns to the menu.
 */
#include "career/slev2.h"

#include "screen/play.h"

Tstudy2* study2 = nullptr;

Tstudy2::Tstudy2() : ui::Window("study2", 300, 220) {
  top = add_title("Обучение на втором уровне");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
