/*
 * Builds the character sheet: four centred rows for the player's names, each a drag handle, and
 * three image plates. The plates' captions and clicks all go through one button set; each click
 * hides this window and shows the skills, devSkill or kop window. The name rows are refilled from
 * tarv on every show, so a name changed elsewhere appears the next time the sheet opens.
 */
#include "screen/gamer.h"

#include "career/devskills.h"
#include "career/skill.h"
#include "city/kopilka.h"
#include "engine/class.h"
#include "screen/play.h"

Tperson* person = nullptr;

namespace {
constexpr platform::Color kTeal = 0x808000;
constexpr int kButtonTop = 112;
}  // namespace

Tperson::Tperson() : ui::Window("person", 511, 163) {
  top = add_title("Персонаж");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
  auto row = [this](const char* row_name, int index, const char* caption) {
    // Rows are 18 pixels high, start at y 24 and span the full width; for example, index 3 (nick)
    // sits at y 78.
    const platform::Bounds place{0, 24 + index * 18, width(), 18};
    auto* label = add<platform::Label>(row_name, place, caption);
    label->set_auto_size(false);
    label->set_alignment(platform::Alignment::Center);
    label->set_color(kTeal);
    label->set_elide_width(width() - 8);  // a long name is cut, not clipped at both ends
    ui::make_drag_handle(*label);
    // Pointer moves over each row, and over the window itself further down, are handed to the
    // button set's idle handling.
    buttons_.idle_on_move(*label);
    return label;
  };
  sname = row("sname", 0, "Фамилия:");
  name = row("name", 1, "Имя:");
  Label1 = row("Label1", 2, "aka");
  nick = row("nick", 3, "Ник-нейм:");

  skill = add<platform::Image>("skill", platform::Bounds{20, kButtonTop, 150, 40});
  askill = add<platform::Image>("askill", platform::Bounds{180, kButtonTop, 150, 40});
  kopilka = add<platform::Image>("kopilka", platform::Bounds{340, kButtonTop, 150, 40});
  skilll = ui::add_caption(*this, "skilll", *skill, "Навыки");
  kopilkal = ui::add_caption(*this, "kopilkal", *kopilka, "Копилка");
  // A caption of two lines: one label for each half of the plate.
  askilll = ui::add_caption(*this, "askilll", *askill, "Продвинутые");
  askillll = ui::add_caption(*this, "askillll", *askill, "навыки");
  // Both halves sit inside the plate's 40-pixel height, 3 and 20 pixels below its top edge.
  askilll->set_top(kButtonTop + 3);
  askillll->set_top(kButtonTop + 20);

  buttons_.add(skill, "vk", {skilll}, [this] {
    hide();
    skills->show();
  });
  buttons_.add(askill, "vk", {askilll, askillll}, [this] {
    devSkill->show();
    hide();
  });
  buttons_.add(kopilka, "vk", {kopilkal}, [this] {
    hide();
    kop->show();
  });
  buttons_.idle_on_move(*this);
  // Only the name, surname and nickname are refreshed; the aka row keeps its fixed caption.
  on_show = [this] {
    name->set_caption(tarv->player_name);
    sname->set_caption(tarv->player_surname);
    nick->set_caption(tarv->player_nick);
  };
}

void Tperson::FormCreate() {
  set_double_buffered(true);
  buttons_.reset();
}
