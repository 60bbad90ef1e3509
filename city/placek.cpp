#include "city/placek.h"

#include "city/kopilka.h"

Ttakek* takek = nullptr;

Ttakek::Ttakek() : ui::Window("takek", 300, 190) {
  top = add_title("Взять деньги из копилки");
  close = add_cross(ui::Cross::Latin, back_to([] { return kop; }));
}
