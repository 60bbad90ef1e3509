/*
 * Describes the compiler department as one Department table handed to the base constructor. Each
 * of the six slots names a Ttarv field for the program and one for its shown price, and gives a
 * control name, a display name, a charge and a purchase message. The table marks the window as
 * selling programs of the compiler kind and sends closing back to softsel. The constructor adds
 * nothing else, so every change to what the window shows or sells goes into kTable.
 */
#include "software/ks.h"

#include "software/ssel.h"

Tkshop* kshop = nullptr;

namespace {

// Three families of two; the second of each comes later.
const Department::Table kTable{
    .name = "kshop",
    .title = "Отдел компиляторов",
    .title_name = "top",
    .width = 265,
    .height = 345,
    .image_left = 24,
    .prefix = "k",
    .stem = "menu",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Mboard,
    .slots =
        {
            {.name = &Ttarv::Kcpp1,
             .price = nullptr,
             .hidden = false,
             .shown_price = &Ttarv::Kcpp1c,
             .control = "gnu",
             .program = "GNU C++",
             .charge = 700,
             .again = "Вы купили компилятор GNU C++."},
            {.name = &Ttarv::Kpas1,
             .price = nullptr,
             .hidden = false,
             .shown_price = &Ttarv::Kpas1c,
             .control = "pas",
             .program = "Turbo Pascal",
             .charge = 300,
             .again = "Вы купили компилятор Turbo Pascal."},
            {.name = &Ttarv::Kphp1,
             .price = nullptr,
             .hidden = false,
             .shown_price = &Ttarv::Kphp1c,
             .control = "phpm",
             .program = "PHP Maker",
             .charge = 200,
             .again = "Вы купили компилятор PHP Maker."},
            {.name = &Ttarv::Kcpp2,
             .price = nullptr,
             .hidden = true,
             .shown_price = &Ttarv::Kcpp2c,
             .control = "ms",
             .program = "MS Visual C++",
             .charge = 1000,
             .again = "Вы купили компилятор MS Visual C++."},
            {.name = &Ttarv::Kpas2,
             .price = nullptr,
             .hidden = true,
             .shown_price = &Ttarv::Kpas2c,
             .control = "del",
             .program = "Borland Delphi",
             .charge = 700,
             .again = "Вы купили компилятор Borland Delphi."},
            {.name = &Ttarv::Kphp2,
             .price = nullptr,
             .hidden = true,
             .shown_price = &Ttarv::Kphp2c,
             .control = "php5",
             .program = "PHP 5",
             .charge = 500,
             .again = "Вы купили компилятор PHP 5."},
        },
    .sells_programs = true,
    .program_kind = ProgramKind::Compiler,
    .button_width = 220,
    .back = []() -> platform::Form* { return softsel; },
};

}  // namespace

// The slots run C++, Pascal and PHP and then the same three again. The first three are visible and
// the last three hidden, with charges of 700, 300 and 200, then 1000, 700 and 500.
Tkshop::Tkshop() : Department(kTable) {}
