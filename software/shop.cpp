#include "software/shop.h"

#include <string>
#include <utility>
#include <vector>

#include "software/ssel.h"

Department* osshop = nullptr;
Department* textshop = nullptr;
Department* kshop = nullptr;

namespace {

// The caption shows the name and its price field; the click charges its own
// price, files the program under the name every window knows, and says
// `again` on a repeat purchase.
Department::Slot program(std::string Ttarv::*name, int32_t Ttarv::*shown_price, bool hidden, const char* control,
                         const char* title, uint32_t charge, const char* again) {
  return {.name = name,
          .price = nullptr,
          .hidden = hidden,
          .shown_price = shown_price,
          .control = control,
          .program = title,
          .charge = charge,
          .again = again};
}

// A department of the software shop: one column of "menu" buttons that lead
// back to the shop's own chooser.
Department::Table department(const char* name, const char* title, int width, int height, int image_left,
                             const char* prefix, ProgramKind kind, std::vector<Department::Slot> slots,
                             int first_top = 40) {
  return {.name = name,
          .title = title,
          .title_name = "top",
          .width = width,
          .height = height,
          .image_left = image_left,
          .prefix = prefix,
          .stem = "menu",
          .caption_color = platform::clBlack,
          .goods = kind,
          .slots = std::move(slots),
          .first_top = first_top,
          .button_width = 220,
          .back = []() -> platform::Form* { return softsel; }};
}

}  // namespace

const Department::Table kOsshop = department(
    "osshop", "Отдел ОС", 281, 269, 32, "os", ProgramKind::Os,
    {
        program(&Ttarv::Os1, &Ttarv::Os1c, false, "linux", "Linux Mandrake", 300, "Вы купили ОС Linux Mandrake."),
        program(&Ttarv::Os2, &Ttarv::Os2c, false, "xp", "Windows XP Pro", 500, "Вы купили ОС Windows XP Professional."),
        program(&Ttarv::Os3, &Ttarv::Os3c, true, "basic", "Windows Vista Basic", 1000,
                "Вы купили ОС Windows Vista Basic."),
        program(&Ttarv::Os4, &Ttarv::Os4c, true, "ult", "Windows Vista Ult.", 2000,
                "Вы купили ОС Windows Vista Ultimate."),
    },
    /*first_top=*/56);

const Department::Table kTextshop = department(
    "textshop", "Отдел офисных пакетов", 250, 208, 16, "of", ProgramKind::Office,
    {
        program(&Ttarv::Of1, &Ttarv::Of1c, false, "ch", "Plumwise", 500,
                "Вы купили офисный пакет Тулмарева Ивлара -  Plumwise."),
        program(&Ttarv::Of2, &Ttarv::Of2c, true, "open", "Open Office", 1000, "Вы купили офисный пакет Open Office."),
        program(&Ttarv::Of3, &Ttarv::Of3c, true, "ms", "MS Office", 2000, "Вы купили офисный пакет MS Office."),
    });

// Three families of two; the second of each comes later.
const Department::Table kKshop = department(
    "kshop", "Отдел компиляторов", 265, 345, 24, "k", ProgramKind::Compiler,
    {
        program(&Ttarv::Kcpp1, &Ttarv::Kcpp1c, false, "gnu", "GNU C++", 700, "Вы купили компилятор GNU C++."),
        program(&Ttarv::Kpas1, &Ttarv::Kpas1c, false, "pas", "Turbo Pascal", 300, "Вы купили компилятор Turbo Pascal."),
        program(&Ttarv::Kphp1, &Ttarv::Kphp1c, false, "phpm", "PHP Maker", 200, "Вы купили компилятор PHP Maker."),
        program(&Ttarv::Kcpp2, &Ttarv::Kcpp2c, true, "ms", "MS Visual C++", 1000,
                "Вы купили компилятор MS Visual C++."),
        program(&Ttarv::Kpas2, &Ttarv::Kpas2c, true, "del", "Borland Delphi", 700,
                "Вы купили компилятор Borland Delphi."),
        program(&Ttarv::Kphp2, &Ttarv::Kphp2c, true, "php5", "PHP 5", 500, "Вы купили компилятор PHP 5."),
    });
