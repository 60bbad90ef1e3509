/*
 * Builds the registration window: a title, three labelled edit fields for name, surname and nick,
 * and back and next image buttons held in one button set. Enter in any field and a click on next
 * both call nextClick, which shows inst and hides this window only when all three fields hold
 * text. Back hides this window and shows Form1.
 */
#include "screen/player.h"

#include "app/main.h"
#include "engine/class.h"
#include "screen/instr.h"

Tinit* init = nullptr;

namespace {
constexpr platform::Color kEditBlue = 5177856;
}  // namespace

// The window is 328 by 254, and each label sits 18 above its field: 60 and 78, 106 and 124, 152
// and 170.
Tinit::Tinit() : ui::Window("init", 328, 254) {
  Label1 = add_title("Программа регистрации", "Label1");
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*Label1);
  auto text = [this](const char* label_name, int top_edge, const char* caption) {
    auto* label = add<platform::Label>(label_name, platform::Bounds{16, top_edge, 0, 0}, caption);
    ui::make_drag_handle(*label);
    buttons_.idle_on_move(*label);
  };
  auto edit = [this](const char* edit_name, int top_edge) {
    auto* field = add<platform::Edit>(edit_name, platform::Bounds{16, top_edge, 296, 20});
    field->set_color(kEditBlue);
    // Enter in any field is the same as "Дальше".
    field->on_key_press = [this](platform::KeyPress& key) {
      if (key.ch == 13) {
        // The click sound plays before nextClick, so it is heard even when an empty field keeps
        // the player here.
        tarv->play_click();
        nextClick();
      }
    };
    return field;
  };
  text("Label2", 28, "Теперь пройдите регистрацию.");
  text("Label3", 60, "Введите свое имя:");
  name = edit("name", 78);
  text("Label4", 106, "Введите свою фамилию:");
  sname = edit("sname", 124);
  text("Label5", 152, "Введите свой ник:");
  nick = edit("nick", 170);

  back = add<platform::Image>("back", platform::Bounds{40, 208, 120, 30});
  next = add<platform::Image>("next", platform::Bounds{168, 208, 120, 30});
  backl = ui::add_caption(*this, "backl", *back, "Назад");
  nextl = ui::add_caption(*this, "nextl", *next, "Дальше");
  buttons_.add(back, "case", {backl}, [this] { backClick(); });
  buttons_.add(next, "case", {nextl}, [this] { nextClick(); });
}

void Tinit::FormCreate() {
  set_double_buffered(true);
  buttons_.reset();
}

void Tinit::nextClick() {
  // Blanks count as a name: only an empty field holds the player back.
  if (name->text().empty() || sname->text().empty() || nick->text().empty()) return;
  inst->show();
  hide();
}

void Tinit::backClick() {
  hide();
  Form1->show();
}
