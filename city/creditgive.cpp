#include "city/creditgive.h"

#include "city/credit.h"

Tgive* give = nullptr;

Tgive::Tgive() : ui::Window("give", 330, 260) {
  top = add_title("Банк \"Тарвен банк\" - возвращение долга");
  close = add_cross(ui::Cross::Latin, back_to([] { return bank; }));
}
