#include "city/ccar.h"

#include "city/avput.h"
#include "screen/play.h"

TcanCar* canCar = nullptr;

TcanCar::TcanCar() : ui::Window("canCar", 349, 161) {
  top = add_title("Обучение на водительские права");
  close = add_cross(ui::Cross::Cyrillic, back_to([] { return avpath; }));
}

void TcanCar::FormCreate() {
  timer.set_interval(menu->ttime.interval());
  learning = 0;
}
