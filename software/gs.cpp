/*
 * Describes the game department as one Department::Table passed to the base constructor. It holds
 * nine games in two columns at a single charge of 200; the first two are visible from the start
 * and the rest are hidden. A label states the one price, and Alt+T reveals slot kHiddenGame and
 * reports it. Closing leads back to softsel.
 */
#include "software/gs.h"

#include "software/ssel.h"

Tgameshop* gameshop = nullptr;

namespace {

// Label1's text states the same 200, so both have to change together.
constexpr uint32_t kPrice = 200;
constexpr size_t kHiddenGame = 9;

// A game slot has no price member, only the charge kPrice. caption_left and caption_width place
// its caption, which for most slots follows left with a width of 225.
Department::Slot game(std::string Ttarv::*name, const char* control, const char* title, int left, int top,
                      int caption_left, int caption_width, bool hidden) {
  return {.name = name,
          .price = nullptr,
          .hidden = hidden,
          .control = control,
          .program = title,
          .charge = kPrice,
          .left = left,
          .top = top,
          .caption_left = caption_left,
          .caption_width = caption_width};
}

// The left column is at 24 and the right at 272. Rows are at 40, 96, 152 and 208, and a ninth row
// at 256 exists only in the left column.
const Department::Table kTable{
    .name = "gameshop",
    .title = "Отдел игр",
    .title_name = "top",
    .width = 514,
    .height = 300,
    .image_left = 24,
    .prefix = "g",
    .stem = "menu",
    .caption_color = platform::clBlack,
    .goods = ProgramKind::Game,
    .slots =
        {
            game(&Ttarv::G1, "pr1", "Тарвен 1.3", 24, 40, 22, 227, false),
            game(&Ttarv::G2, "pr2", "Тарвен 2.0", 272, 40, 272, 225, false),
            game(&Ttarv::G3, "gta", "GTA: SA", 24, 96, 24, 225, true),
            game(&Ttarv::G4, "mm", "Dark Messiah", 272, 96, 272, 225, true),
            game(&Ttarv::G5, "aoe", "AgeOfEmpires", 24, 152, 24, 225, true),
            game(&Ttarv::G6, "fear", "F.E.A.R.", 272, 152, 272, 225, true),
            game(&Ttarv::G7, "fifa", "FIFA Football", 24, 208, 24, 225, true),
            game(&Ttarv::G8, "nfs", "NeedForSpeed", 272, 208, 274, 223, true),
            game(&Ttarv::G9, "tdu", "Test Drive", 24, 256, 24, 225, true),
        },
    .button_width = 220,
    .back = []() -> platform::Form* { return softsel; },
    .close_left = 498,
};

}  // namespace

Tgameshop::Tgameshop() : Department(kTable) {
  Label1 = add<platform::Label>("Label1", platform::Bounds{288, 264, 185, 13}, "Все игры по одной цене - 200р");
  Label1->set_font(platform::Font{.height = 11});
  Label1->set_auto_size(false);
  ui::make_drag_handle(*Label1);
  // Every key reaches FormKeyDown, which acts only on Alt together with T.
  on_key_down = [this](const platform::KeyEvent& e) { FormKeyDown(e); };
}

// Every Alt+T says it again, even with the game already out.
void Tgameshop::FormKeyDown(const platform::KeyEvent& e) {
  if (!e.alt || e.key != 'T') return;
  reveal(kHiddenGame);
  tarv->show_info("Вы открыли скрытую игру Test Drive!");
}
