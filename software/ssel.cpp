/*
 * Builds the software shop's chooser window with four department buttons and a way back to travel;
 * each target is a lambda, so the department pointer is read on click, not at construction.
 */
#include "software/ssel.h"

#include "city/trav.h"
#include "software/gs.h"
#include "software/shop.h"

Tsoftsel* softsel = nullptr;

Tsoftsel::Tsoftsel()
    : ui::Chooser("softsel", 249, 268, "Магазин ПО",
                  {
                      {"os", "osl", 16, 40, 34, 50, "Операционные системы", [] { return osshop; }},
                      {"office", "officel", 16, 96, 56, 106, "Офисные пакеты", [] { return textshop; }},
                      {"komp", "kompl", 16, 152, 72, 162, "Компиляторы", [] { return kshop; }},
                      {"games", "gamesl", 16, 208, 104, 218, "Игры", [] { return gameshop; }},
                  },
                  [] { return travel; }) {
  close->set_left(232);
}
