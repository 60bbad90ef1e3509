#include "city/credittake.h"

#include "city/credit.h"

Ttake* take = nullptr;

Ttake::Ttake() : ui::Window("take", 330, 260) {
  top = add_title("Банк \"Тарвен банк\" - новый кредит");
  close = add_cross(ui::Cross::Latin, back_to([] { return bank; }));
}
