/*
 * Car-purchase window opened from the car market, and its cross leads back there. Its one button
 * runs buyClick, which takes the price from the money shown on the main screen and marks the
 * player as a car owner. It then grants mood and experience and switches off both its own button
 * and the market's car button.
 */
#include "city/carbuy.h"

#include "city/avput.h"
#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

Tcbuy* cbuy = nullptr;

namespace {
constexpr int kTextLeft = 10;
}  // namespace

Tcbuy::Tcbuy() : ui::Window("cbuy", 343, 186) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Покупка автомобиля");
  close = add_cross(ui::Cross::Latin, back_to([] { return avpath; }));
  // Shared layout for the three texts: the full width less a 10-pixel margin on each side (323
  // pixels here), wrapped, and able to drag the window.
  auto text = [this](const char* name, int top_edge, int height, const char* caption) {
    auto* label =
        add<platform::Label>(name, platform::Bounds{kTextLeft, top_edge, width() - 2 * kTextLeft, height}, caption);
    label->set_auto_size(false);
    label->set_word_wrap(true);
    ui::make_drag_handle(*label);
    buttons_.idle_on_move(*label);
    return label;
  };
  Label1 = text("Label1", 22, 16, "Цена автомобиля: 13000 руб.");
  Label2 = text("Label2", 40, 16, "Главное условие: Вам должно быть не меньше 18 лет.");
  Label3 = text("Label3", 60, 78,
                "Купив автомобиль Вам больше не надо будет платить за проезд в маршрутном такси, так как Вы будете "
                "ездить на машине, но Вы можете попасть в аварию, в которой вероятно то, что закончится это все "
                "смертью игрока.");
  platform::Font small = font();
  small.height = 11;
  Label2->set_font(small);
  Label3->set_font(small);
  buy = add<platform::Image>("buy", platform::Bounds{61, 143, 220, 37});
  buyl = ui::add_caption(*this, "buyl", *buy, "Купить автомобиль");
  buttons_.add(buy, "menu", {buyl}, [this] { buyClick(); });
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  on_show = [this] { buttons_.reset(); };
}

void Tcbuy::FormCreate() {
  fon->load(tarv->images_dir + "cbuy_fon.jpg");
  buttons_.reset();
}

// Nothing enables the button again, so a car is bought once per run.
void Tcbuy::buyClick() {
  // The main screen's money caption is read back first, so the check and the deduction use the
  // amount the player sees.
  tarv->Money = live::read_int(*menu->money);
  // The money must exceed the price: 13000 is refused, while 13001 buys the car and leaves 1.
  if (tarv->Money <= kCarPrice) {
    tarv->show_message("У Вас недостаточно денег для покупки автомобиля! Советуем взять кредит в банке.");
    return;
  }
  tarv->Money -= kCarPrice;
  live::write(*menu->money, tarv->Money);
  tarv->Car = true;
  buy->set_enabled(false);
  buyl->set_enabled(false);
  tarv->show_message("Поздравляем! Вы купили автомобиль!");
  tarv->add_fun(kCarFun);
  tarv->add_xp(kCarXp);
  avpath->car->set_enabled(false);
  avpath->carl->set_enabled(false);
}
