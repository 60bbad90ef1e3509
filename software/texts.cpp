/*
 * Builds the office-suite department from one constant table that is handed whole to the
 * Department constructor.
 */
#include "software/texts.h"

#include "software/ssel.h"

Ttextshop* textshop = nullptr;

namespace {

// Three suites in one column of 220-wide buttons under the "of" prefix: Plumwise is not hidden,
// while Open Office and MS Office start hidden. A click charges 500, 1000 or 2000, and back leads
// to the software chooser. Each slot names a Ttarv field and its shown-price field, and price
// stays null.
const Department::Table kTable{
    .name = "textshop",
    .title = "Отдел офисных пакетов",
    .title_name = "top",
    .width = 250,
    .height = 208,
    .image_left = 16,
    .prefix = "of",
    .stem = "menu",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Mboard,
    .slots =
        {
            {.name = &Ttarv::Of1,
             .price = nullptr,
             .hidden = false,
             .shown_price = &Ttarv::Of1c,
             .control = "ch",
             .program = "Plumwise",
             .charge = 500,
             .again = "Вы купили офисный пакет Тулмарева Ивлара -  Plumwise."},
            {.name = &Ttarv::Of2,
             .price = nullptr,
             .hidden = true,
             .shown_price = &Ttarv::Of2c,
             .control = "open",
             .program = "Open Office",
             .charge = 1000,
             .again = "Вы купили офисный пакет Open Office."},
            {.name = &Ttarv::Of3,
             .price = nullptr,
             .hidden = true,
             .shown_price = &Ttarv::Of3c,
             .control = "ms",
             .program = "MS Office",
             .charge = 2000,
             .again = "Вы купили офисный пакет MS Office."},
        },
    .sells_programs = true,
    .program_kind = ProgramKind::Office,
    .button_width = 220,
    .back = []() -> platform::Form* { return softsel; },
};

}  // namespace

Ttextshop::Ttextshop() : Department(kTable) {}
