/*
 * Car-market window reached from the travel screen, with two picture buttons that lead to the
 * driving school and to the car purchase; each press shows that window and hides this one.
 * market_rule decides what is on, and it runs on every showing. The driving school switches off
 * the school button when its course ends, the purchase switches off the car button, and the next
 * showing applies the rule again.
 */
#include "city/avput.h"

#include "city/carbuy.h"
#include "city/ccar.h"
#include "city/trav.h"
#include "engine/class.h"
#include "platform/text.h"
#include "screen/play.h"

Tavpath* avpath = nullptr;

namespace {
constexpr int kButtonLeft = 25;
constexpr platform::Bounds kButtonSize{0, 0, 220, 37};

// Switches every listed control, so a picture button and its caption change together.
void enable(std::initializer_list<platform::Control*> controls, bool on) {
  for (platform::Control* c : controls) c->set_enabled(on);
}
}  // namespace

Tavpath::Tavpath() : ui::Window("avpath", 271, 154) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Авто рынок");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
  can = add<platform::Image>("can", platform::Bounds{kButtonLeft, 26, kButtonSize.width, kButtonSize.height});
  car = add<platform::Image>("car", platform::Bounds{kButtonLeft, 70, kButtonSize.width, kButtonSize.height});
  canl = ui::add_caption(*this, "canl", *can, "Обучение на права");
  carl = ui::add_caption(*this, "carl", *car, "Покупка автомобиля");
  a = add<platform::Label>("a", platform::Bounds{0, 113, width(), 16}, "Вам должно быть не меньше 18 лет");
  a->set_auto_size(false);
  a->set_alignment(platform::Alignment::Center);
  ui::make_drag_handle(*a);
  buttons_.add(can, "menu", {canl}, [this] {
    canCar->show();
    hide();
  });
  buttons_.add(car, "menu", {carl}, [this] {
    cbuy->show();
    hide();
  });
  // Until the first showing decides, the market offers nothing.
  enable({can, canl, car, carl}, false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  on_show = [this] { market_rule(); };
}

void Tavpath::FormCreate() {
  fon->load(tarv->images_dir + "avpath_fon.jpg");
  buttons_.reset();
}

void Tavpath::market_rule() {
  // The year comes from the main screen's caption: with "2006" nothing is offered and the age note
  // shows. From "2007" on, exactly one of the two is offered: the school before the licence and
  // the car after it.
  if (platform::str_to_int(menu->year->caption()) < kOpeningYear) {
    enable({car, carl, can, canl}, false);
    a->set_visible(true);
    return;
  }
  enable({car, carl}, tarv->CanCar);
  enable({can, canl}, !tarv->CanCar);
  a->set_visible(false);
}
