#include "city/san.h"

#include "city/trav.h"
#include "engine/class.h"

Tsanatory* sanatory = nullptr;

Tsanatory::Tsanatory() : ui::Window("sanatory", 330, 200) {
  top = add_title("Санаторий");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
  go = add<platform::Image>("go", platform::Bounds{55, 120, 220, 37});
  gol = ui::add_caption(*this, "gol", *go, "Поехать в санаторий");
}

void Tsanatory::FormCreate() {
  go->load(tarv->buttons_dir + "menu_1.jpg");
  set_double_buffered(true);
}
