/*
 * Builds the installed-programs window. It has caption lines for the operating system, three
 * compilers and office, each followed by a value label that starts as kNone. Two fixed lines name
 * the archiver and the player, and a games button leads on. The value labels are public so other
 * windows can write them. gameClick hides this window and shows games, and the cross goes back to
 * comp.
 */
#include "software/setupedsoft.h"

#include <initializer_list>

#include "engine/class.h"
#include "hardware/computer.h"
#include "software/game.h"

Tssoft* ssoft = nullptr;

namespace {
// Each value label shows this text until another window writes it.
const char* const kNone = "нет";
// About a blank's width: the least room between a caption and its value.
constexpr int kValueGap = 4;
}  // namespace

Tssoft::Tssoft() : ui::Window("ssoft", 447, 302) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Установленные программы");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
  close->set_left(432);
  auto line = [this](const char* name, int left, int top_, const char* text) {
    auto* l = add<platform::Label>(name, platform::Bounds{left, top_, 0, 0}, text);
    ui::make_drag_handle(*l);
    return l;
  };
  // A value right after its caption; where our letter runs the caption on
  // past the value's place, the value moves along to follow it.
  auto value = [&](const char* name, int left, const platform::Label& caption) {
    // Example: a caption at 16 that is 180 wide ends at 196, which passes left 192, so the value
    // moves to 200.
    const int caption_end = caption.left() + caption.width();
    if (caption_end > left) left = caption_end + kValueGap;
    platform::Label* l = line(name, left, caption.top(), kNone);
    // The value is cut short 8 short of the right edge; at left 200 in the 447-wide window it gets
    // 239.
    l->set_elide_width(width() - 8 - left);
    return l;
  };
  Label1 = line("Label1", 16, 40, "Операционная система:");
  os = value("os", 192, *Label1);
  Label2 = line("Label2", 16, 72, "Компилятор С++:");
  kompilerc = value("kompilerc", 136, *Label2);
  Label6 = line("Label6", 16, 104, "Компилятор Pascal:");
  kompilerp = value("kompilerp", 152, *Label6);
  Label7 = line("Label7", 16, 136, "Компилятор РНР:");
  kompilerphp = value("kompilerphp", 136, *Label7);
  Label3 = line("Label3", 16, 168, "Офисный пакет:");
  office = value("office", 136, *Label3);
  // The archiver and player lines hold their whole text in the caption and have no value label.
  Label4 = line("Label4", 16, 200, "Архиватор: WinRAR 4.5");
  Label5 = line("Label5", 16, 232, "Проигрыватель: Velmora 1.1");

  game = add<platform::Image>("game", platform::Bounds{16, 264, 150, 30});
  gamel = ui::add_caption_at(*this, "gamel", *game, 72, 270, "Игры");
  buttons_.add(game, "main", {gamel}, [this] { gameClick(); });
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top, Label4, Label5})
    buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
}

void Tssoft::FormCreate() {
  fon->load(tarv->images_dir + "ssoft_fon.jpg");
  buttons_.reset();
}

void Tssoft::gameClick() {
  hide();
  games->show();
}
