/*
 * Runs the withdrawal window: the balance and the cash, an amount edit that takes only digits, and
 * one button. takeClick hands the amount to piggy::move_amount with tarv->take_from_kopilka as the
 * move. On success it tells the player and goes back to the piggy bank. The cross leaves without
 * the close sound that closeClick plays.
 */
#include "city/placek.h"

#include "city/kopilka.h"
#include "engine/class.h"

Ttakek* takek = nullptr;

namespace {
constexpr int kValueLeft = 175;
}  // namespace

Ttakek::Ttakek() : ui::Window("takek", 300, 190) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  top = add_title("Взять деньги из копилки");
  close = add_cross(ui::Cross::Latin, [this] { leave(); });
  Label1 = piggy::add_text(*this, "Label1", 30, 30, "Денег в копилке:");
  kopilka = piggy::add_text(*this, "kopilka", kValueLeft, 30, "0");
  Label2 = piggy::add_text(*this, "Label2", 30, 50, "Денег у игрока:");
  money = piggy::add_text(*this, "money", kValueLeft, 50, "0");
  Label3 = piggy::add_text(*this, "Label3", 30, 78, "Сколько денег взять из копилки:");
  count = add<platform::Edit>("count", platform::Bounds{30, 98, 240, 20});
  // The starting 0 reads as no amount, so a click before typing does nothing.
  count->set_text("0");
  count->set_color(piggy::kEditColor);
  count->on_key_press = piggy::digits_only;
  take = add<platform::Image>("take", platform::Bounds{75, 134, 150, 30});
  takel = ui::add_caption(*this, "takel", *take, "Взять деньги");
  buttons_.add(take, "main", {takel}, [this] { takeClick(); });

  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, Label1, Label2, kopilka, money})
    ui::make_drag_handle(*c);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{fon, Label1, kopilka, Label2, money, Label3, count})
    buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  // Each showing refills the two figures from the player's state.
  on_show = [this] { piggy::show_balance(*kopilka, *money); };
}

void Ttakek::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "takek_fon.jpg");
  buttons_.reset();
}

void Ttakek::takeClick() {
  if (!piggy::move_amount(*count, [](uint32_t n) { return tarv->take_from_kopilka(n); })) return;
  tarv->show_info("Вы взяли деньги из копилки!");
  // Goes through closeClick, so a finished take also plays the close sound.
  closeClick();
}

void Ttakek::closeClick() {
  tarv->play_close();
  leave();
}

void Ttakek::leave() {
  hide();
  kop->show();
}
