#include "software/setupedsoft.h"

#include <initializer_list>

#include "engine/class.h"
#include "hardware/computer.h"
#include "software/game.h"

Tssoft* ssoft = nullptr;

namespace {
const char* const kNone = "нет";
// One column for the values, clear of the widest caption in our font.
constexpr int kValueLeft = 192;
}  // namespace

Tssoft::Tssoft() : ui::Window("ssoft", 447, 302) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Установленные программы");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
  auto line = [this](const char* name, int left, int top_, const char* text) {
    auto* l = add<platform::Label>(name, platform::Bounds{left, top_, 0, 0}, text);
    ui::make_drag_handle(*l);
    return l;
  };
  Label1 = line("Label1", 16, 40, "Операционная система:");
  os = line("os", kValueLeft, 40, kNone);
  Label2 = line("Label2", 16, 72, "Компилятор С++:");
  kompilerc = line("kompilerc", kValueLeft, 72, kNone);
  Label6 = line("Label6", 16, 104, "Компилятор Pascal:");
  kompilerp = line("kompilerp", kValueLeft, 104, kNone);
  Label7 = line("Label7", 16, 136, "Компилятор РНР:");
  kompilerphp = line("kompilerphp", kValueLeft, 136, kNone);
  Label3 = line("Label3", 16, 168, "Офисный пакет:");
  office = line("office", kValueLeft, 168, kNone);
  for (platform::Label* l : {os, kompilerc, kompilerp, kompilerphp, office})
    l->set_elide_width(width() - 8 - kValueLeft);
  Label4 = line("Label4", 16, 200, "Архиватор: WinRAR 4.5");
  Label5 = line("Label5", 16, 232, "Проигрыватель: Velmora 1.1");

  game = add<platform::Image>("game", platform::Bounds{16, 264, 150, 30});
  gamel = ui::add_caption(*this, "gamel", *game, "Игры");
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
