#include "hardware/vexel34komp.h"

#include "screen/play.h"

Tdevkomp* devkomp = nullptr;

Tdevkomp::Tdevkomp() : ui::Window("devkomp", 389, 225) {
  set_font(platform::Font{"Verdana", 11, false, platform::clWhite});
  set_double_buffered(false);
  top = add_title("Конфигурация компьютера разработчика этой игры");
  close = add_cross(ui::Cross::Latin, [this] {
    Form::close();
    menu->start_timers();  // Alt+K stopped the clock for this window
  });
}
