#include "hardware/device.h"

#include "hardware/computer.h"

Tdevset* devset = nullptr;

Tdevset::Tdevset() : ui::Window("devset", 715, 313) {
  top = add_title("Управление устройствами");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
  const platform::Bounds place{16, 48, 297, 241};
  plist = add<platform::ListBox>("plist", place);
  rlist = add<platform::ListBox>("rlist", place);
  mblist = add<platform::ListBox>("mblist", place);
  vlist = add<platform::ListBox>("vlist", place);
  hlist = add<platform::ListBox>("hlist", place);
  mdlist = add<platform::ListBox>("mdlist", place);
  mnlist = add<platform::ListBox>("mnlist", place);
  for (platform::ListBox* list : {rlist, mblist, vlist, hlist, mdlist, mnlist}) list->set_visible(false);
}
