/*
 * Night-club entrance reached from the travel screen. Its one button charges the entry fee, writes
 * the new sum to the main screen's money caption, opens the disco window and hides itself. With
 * too little money, only an information box appears.
 */
#include "city/club.h"

#include "city/dance.h"
#include "city/trav.h"
#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

Tsetka* setka = nullptr;

Tsetka::Tsetka() : ui::Window("setka", 346, 174) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Ночной клуб");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));

  logo = add<platform::Label>("logo", platform::Bounds{0, 24, width(), 24}, "Night Club \"Vizidi\"");
  logo->set_auto_size(false);
  logo->set_alignment(platform::Alignment::Center);
  logo->set_font(platform::Font{"Verdana", 18, true, platform::clRed});
  ui::make_drag_handle(*logo);

  comment = add<platform::Label>("comment", platform::Bounds{12, 54, width() - 24, 60},
                                 "Вход в ночной клуб стоит 350 руб. Чем больше Вы проведете там времени, тем "
                                 "больше получите настроения.");
  comment->set_auto_size(false);
  comment->set_word_wrap(true);
  comment->set_alignment(platform::Alignment::Center);
  ui::make_drag_handle(*comment);

  // Centred horizontally: (346 - 220) / 2 puts the button at 63.
  go = add<platform::Image>("go", platform::Bounds{(width() - 220) / 2, 122, 220, 37});
  gol = ui::add_caption(*this, "gol", *go, "Войти в ночной клуб");
  buttons_.add(go, "menu", {gol}, nullptr);
  // The entry plays no click: its handlers skip the set's click sound.
  go->on_click = [this] { goClick(); };
  gol->on_click = [this] { goClick(); };
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top, logo, comment})
    buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
}

void Tsetka::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "setka_fon.jpg");
  buttons_.reset();
}

void Tsetka::goClick() {
  // The money must exceed the fee: 350 is refused, while 351 leaves 1 after entry.
  if (tarv->Money <= kFee) {
    tarv->show_info("У Вас недостаточно денег для входа в клуб!");
    return;
  }
  tarv->Money -= kFee;
  live::write(*menu->money, tarv->Money);
  // The disco is shown before this window hides, and the disco's own finish returns to the travel
  // screen, not here.
  inclub->show();
  hide();
}
