/*
 * Builds the poster window: a title, a close cross that goes back to the menu, and a list
 * preloaded with three announcements in date order.
 */
#include "screen/af.h"

#include "screen/play.h"

Tafisha* afisha = nullptr;

Tafisha::Tafisha() : ui::Window("afisha", 513, 323) {
  set_double_buffered(false);
  top = add_title("Афиша");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
  list = add<platform::ListBox>("list", platform::Bounds{8, 24, 497, 291});
  list->add("12 ноября 2006 года привезут Open Office.");
  list->add("15 декабря 2006 года привезут новую материнку.");
  list->add("20 февраля 2007 года откроется новая вакансия.");
}
