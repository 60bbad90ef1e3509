/*
 * Builds the computer shop's entrance as a Chooser with ten image buttons and their captions. Each
 * button opens one department window, and the last argument leads back to `travel`. Each entry
 * gives the button and caption names, their places, the caption text and a lambda returning the
 * department. The lambdas read the global pointers only when they run, so windows created after
 * this one are still found.
 */
#include "hardware/dsel.h"

#include "city/trav.h"
#include "hardware/shop.h"

// Null at start; nothing in this file assigns it.
Tdevsel* devsel = nullptr;

// The processor buttons cross over: "Процессоры Intel" opens prshop2.
Tdevsel::Tdevsel()
    : ui::Chooser("devsel", 505, 386, "Выбор отдела",
                  {
                      {"mb1", "mb1l", 24, 40, 40, 50, "Материнские платы Intel", [] { return mbshop; }},
                      {"mb2", "mb2l", 264, 40, 280, 48, "Материнские платы AMD", [] { return mbshop2; }},
                      {"pr1", "pr1l", 24, 88, 64, 98, "Процессоры Intel", [] { return prshop2; }},
                      {"pr2", "pr2l", 264, 88, 304, 98, "Процессоры AMD", [] { return prshop; }},
                      {"ram", "raml", 144, 136, 150, 146, "Оперативная память DDR II", [] { return rshop; }},
                      {"v1", "v1l", 24, 184, 32, 194, "Видео карты NVidia (PCI-E)", [] { return vshop; }},
                      {"v2", "v2l", 264, 184, 282, 194, "Видео карты ATI (PCI-E)", [] { return vshop2; }},
                      {"hdd", "hddl", 144, 232, 194, 242, "Жесткие диски", [] { return hshop; }},
                      {"md", "mdl", 144, 280, 216, 290, "Модемы", [] { return mdshop; }},
                      {"mn", "mnl", 144, 328, 196, 338, "Мониторы LCD", [] { return mnshop; }},
                  },
                  [] { return travel; }) {
  // Puts the cross 17 in from the right of the 505-wide window.
  close->set_left(488);
}
