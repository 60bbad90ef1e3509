#include "software/shop.h"

#include <string>
#include <utility>
#include <vector>

#include "software/ssel.h"

Department* osshop = nullptr;
Department* textshop = nullptr;
Department* kshop = nullptr;

namespace {

// The caption shows the name and its price field, from its own left edge and
// width; the click charges its own price, files the program under the name
// every window knows, and says `again` on a repeat purchase.
Department::Slot program(std::string Ttarv::*name, int32_t Ttarv::*shown_price, bool hidden, const char* control,
                         const char* title, uint32_t charge, const char* again, int caption_left, int caption_width) {
  return {.name = name,
          .price = nullptr,
          .hidden = hidden,
          .shown_price = shown_price,
          .control = control,
          .program = title,
          .charge = charge,
          .again = again,
          .caption_left = caption_left,
          .caption_width = caption_width};
}

// A department of the software shop: one column of "menu" buttons that lead
// back to the shop's own chooser.
Department::Table department(const char* name, const char* title, int width, int height, int image_left, int close_left,
                             const char* prefix, ProgramKind kind, std::vector<Department::Slot> slots,
                             int first_top = 40, int caption_drop = 10) {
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
          .back = []() -> platform::Form* { return softsel; },
          .close_left = close_left,
          .caption_drop = caption_drop};
}

}  // namespace

const Department::Table kOsshop =
    department("osshop", "Отдел ОС", 281, 269, 32, 266, "os", ProgramKind::Os,
               {
                   program(&Ttarv::Os1, &Ttarv::Os1c, false, "linux", "Linux Mandrake", 300,
                           "Вы купили ОС Linux Mandrake.", 32, 225),
                   program(&Ttarv::Os2, &Ttarv::Os2c, false, "xp", "Windows XP Pro", 500,
                           "Вы купили ОС Windows XP Professional.", 30, 227),
                   program(&Ttarv::Os3, &Ttarv::Os3c, true, "basic", "Windows Vista Basic", 1000,
                           "Вы купили ОС Windows Vista Basic.", 34, 214),
                   program(&Ttarv::Os4, &Ttarv::Os4c, true, "ult", "Windows Vista Ult.", 2000,
                           "Вы купили ОС Windows Vista Ultimate.", 34, 223),
               },
               /*first_top=*/56);

const Department::Table kTextshop =
    department("textshop", "Отдел офисных пакетов", 250, 208, 16, 236, "of", ProgramKind::Office,
               {
                   program(&Ttarv::Of1, &Ttarv::Of1c, false, "ch", "Plumwise", 500,
                           "Вы купили офисный пакет Тулмарева Ивлара -  Plumwise.", 18, 223),
                   program(&Ttarv::Of2, &Ttarv::Of2c, true, "open", "Open Office", 1000,
                           "Вы купили офисный пакет Open Office.", 14, 227),
                   program(&Ttarv::Of3, &Ttarv::Of3c, true, "ms", "MS Office", 2000,
                           "Вы купили офисный пакет MS Office.", 12, 229),
               });

// Three families of two; the second of each comes later. The captions sit
// higher on these buttons than in the other departments.
const Department::Table kKshop = department(
    "kshop", "Отдел компиляторов", 265, 345, 24, 248, "k", ProgramKind::Compiler,
    {
        program(&Ttarv::Kcpp1, &Ttarv::Kcpp1c, false, "gnu", "GNU C++", 700, "Вы купили компилятор GNU C++.", 22, 227),
        program(&Ttarv::Kpas1, &Ttarv::Kpas1c, false, "pas", "Turbo Pascal", 300, "Вы купили компилятор Turbo Pascal.",
                24, 225),
        program(&Ttarv::Kphp1, &Ttarv::Kphp1c, false, "phpm", "PHP Maker", 200, "Вы купили компилятор PHP Maker.", 26,
                223),
        program(&Ttarv::Kcpp2, &Ttarv::Kcpp2c, true, "ms", "MS Visual C++", 1000, "Вы купили компилятор MS Visual C++.",
                24, 225),
        program(&Ttarv::Kpas2, &Ttarv::Kpas2c, true, "del", "Borland Delphi", 700,
                "Вы купили компилятор Borland Delphi.", 20, 229),
        program(&Ttarv::Kphp2, &Ttarv::Kphp2c, true, "php5", "PHP 5", 500, "Вы купили компилятор PHP 5.", 24, 225),
    },
    /*first_top=*/40, /*caption_drop=*/8);
