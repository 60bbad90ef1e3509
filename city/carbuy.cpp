#include "city/carbuy.h"

#include "city/avput.h"

Tcbuy* cbuy = nullptr;

Tcbuy::Tcbuy() : ui::Window("cbuy", 343, 186) {
  top = add_title("Покупка автомобиля");
  close = add_cross(ui::Cross::Latin, back_to([] { return avpath; }));
}
