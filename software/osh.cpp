/*
 * Describes the operating-system department as one Department table for the base constructor. It
 * has four systems, two visible and two hidden. Each slot names a Ttarv field for the program and
 * one for its shown price, and gives a control name, a display name, a charge and a purchase
 * message. The window sells programs of the OS kind and leads back to softsel.
 */
#include "software/osh.h"

#include "software/ssel.h"

Tosshop* osshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "osshop",
    .title = "Отдел ОС",
    .title_name = "top",
    .width = 281,
    .height = 269,
    .image_left = 32,
    .prefix = "os",
    .stem = "menu",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Mboard,
    .slots =
        {
            {.name = &Ttarv::Os1,
             .price = nullptr,
             .hidden = false,
             .shown_price = &Ttarv::Os1c,
             .control = "linux",
             .program = "Linux Mandrake",
             .charge = 300,
             .again = "Вы купили ОС Linux Mandrake."},
            {.name = &Ttarv::Os2,
             .price = nullptr,
             .hidden = false,
             .shown_price = &Ttarv::Os2c,
             .control = "xp",
             .program = "Windows XP Pro",
             .charge = 500,
             .again = "Вы купили ОС Windows XP Professional."},
            {.name = &Ttarv::Os3,
             .price = nullptr,
             .hidden = true,
             .shown_price = &Ttarv::Os3c,
             .control = "basic",
             .program = "Windows Vista Basic",
             .charge = 1000,
             .again = "Вы купили ОС Windows Vista Basic."},
            {.name = &Ttarv::Os4,
             .price = nullptr,
             .hidden = true,
             .shown_price = &Ttarv::Os4c,
             .control = "ult",
             .program = "Windows Vista Ult.",
             .charge = 2000,
             .again = "Вы купили ОС Windows Vista Ultimate."},
        },
    .sells_programs = true,
    .program_kind = ProgramKind::Os,
    .first_top = 56,
    .button_width = 220,
    .back = []() -> platform::Form* { return softsel; },
};

}  // namespace

// The charges are 300, 500, 1000 and 2000. Of the software tables shown, only this one sets
// first_top, to 56, and its images start at 32.
Tosshop::Tosshop() : Department(kTable) {}
