/*
 * Builds the piggy-bank deposit window. Each show fills the bank and player balances through
 * piggy::show_balance. The amount field accepts keys through piggy::digits_only. The add button
 * passes that field to piggy::move_amount with tarv->put_to_kopilka. On success it reports the
 * deposit, plays the close sound and leaves. Leaving hides this window, shows kop and resets the
 * amount to "0".
 */
#include "city/ak.h"

#include "city/kopilka.h"
#include "engine/class.h"

Taddk* addk = nullptr;

namespace {
constexpr int kValueLeft = 175;
}  // namespace

Taddk::Taddk() : ui::Window("addk", 300, 170) {
  // Form::add is named outright because the member image called add hides the inherited template
  // inside this class.
  fon = Form::add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  top = add_title("Добавление денег в копилку");
  // The cross leaves without the close sound; only closeClick plays it.
  close = add_cross(ui::Cross::Latin, [this] { leave(); });
  lla = piggy::add_text(*this, "lla", 30, 28, "Денег в копилке:");
  kopilka = piggy::add_text(*this, "kopilka", kValueLeft, 28, "0");
  Label2 = piggy::add_text(*this, "Label2", 30, 48, "Денег у игрока:");
  money = piggy::add_text(*this, "money", kValueLeft, 48, "0");
  Label1 = piggy::add_text(*this, "Label1", 30, 74, "Сколько денег добавить в копилку:");
  count = Form::add<platform::Edit>("count", platform::Bounds{30, 94, 240, 20});
  count->set_text("0");
  count->set_color(piggy::kEditColor);
  count->on_key_press = piggy::digits_only;
  add = Form::add<platform::Image>("add", platform::Bounds{75, 126, 150, 30});
  addl = ui::add_caption(*this, "addl", *add, "Добавить");
  buttons_.add(add, "main", {addl}, [this] { addClick(); });

  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, Label1, lla, kopilka})
    ui::make_drag_handle(*c);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{fon, lla, kopilka, Label2, money, Label1, count})
    buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  on_show = [this] { piggy::show_balance(*kopilka, *money); };
}

void Taddk::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "addk_fon.jpg");
  buttons_.reset();
}

void Taddk::addClick() {
  // When the move fails, the window stays open with the typed amount kept.
  if (!piggy::move_amount(*count, [](uint32_t n) { return tarv->put_to_kopilka(n); })) return;
  tarv->show_info("Вы положили деньги в копилку!");
  closeClick();
}

void Taddk::closeClick() {
  tarv->play_close();
  leave();
}

void Taddk::leave() {
  hide();
  kop->show();
  // The amount is reset only after hiding, so the next opening starts from 0 whichever way the
  // window was left.
  count->set_text("0");
}
