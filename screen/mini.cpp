#include "screen/mini.h"

#include "screen/play.h"

Tlines* lines = nullptr;

Tlines::Tlines() : ui::Window("lines", 482, 181) {
  top = add_title("Мини-игра \"УДЕРЖАНИЕ ПОЛОСЫ\"");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
