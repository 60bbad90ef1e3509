/*
 * Runs the pharmacy window, where two priced buttons both call take with one row of kMedicines.
 * take charges the price and reads the health shown in the main menu's hp label. It then raises
 * that health by the medicine's rise or sets it to kFullHealth, writes it back, reports the result
 * and adds mood. The player's state is shared through tarv and the menu, and the cross hands
 * control back to the city map.
 */
#include "city/farm.h"

#include "city/trav.h"
#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

Tapteka* apteka = nullptr;

const std::array<Tapteka::Medicine, 2> Tapteka::kMedicines = {{
    {500, 60, 40, 1, false},
    {300, 75, 25, 0, true},
}};

namespace {
// Only its width and height are read, as the size of both medicine buttons.
constexpr platform::Bounds kButton{0, 0, 275, 37};
}  // namespace

Tapteka::Tapteka() : ui::Window("apteka", 330, 220) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Городская аптека");
  close = add_cross(ui::Cross::Cyrillic, [this] { closeClick(); });
  hard = add<platform::Image>("hard", platform::Bounds{27, 44, kButton.width, kButton.height});
  hardl = ui::add_caption(*this, "hardl", *hard, "Сильное лекарство (500 р)");
  low = add<platform::Image>("low", platform::Bounds{27, 92, kButton.width, kButton.height});
  lowl = ui::add_caption(*this, "lowl", *low, "Слабое лекарство (300 р)");
  Label3 = add<platform::Label>("Label3", platform::Bounds{27, 142, 275, 16}, "Сильное +40% здоровья");
  Label4 = add<platform::Label>("Label4", platform::Bounds{27, 162, 275, 16}, "Слабое +25% здоровья");
  buttons_.add(hard, "farm", {hardl}, [this] { hardClick(); });
  buttons_.add(low, "farm", {lowl}, [this] { lowClick(); });
  for (platform::Control* c : std::initializer_list<platform::Control*>{Label3, Label4}) ui::make_drag_handle(*c);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top, Label3, Label4})
    buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
}

void Tapteka::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "apteka_fon.jpg");
  reset_buttons();
}

void Tapteka::reset_buttons() { buttons_.reset(); }

void Tapteka::hardClick() { take(kMedicines[0]); }
void Tapteka::lowClick() { take(kMedicines[1]); }

void Tapteka::take(const Medicine& medicine) {
  tarv->pause_game();
  if (!tarv->pay(medicine.price)) return;
  // The health shown in the menu is taken as the current value. The strong medicine (threshold 60,
  // rise 40) turns a health of 50 into 90 and a health of 70 into 100. The weak one (75, 25) turns
  // 70 into 95 and 80 into 100.
  tarv->Health = live::read_int(*menu->hp);
  const bool rises = tarv->Health < medicine.threshold;
  tarv->Health = rises ? tarv->Health + medicine.rise : kFullHealth;
  live::write(*menu->hp, tarv->Health);
  menu->hpWarned = false;  // the low-health warning may come again
  const char* text = rises ? kRaised : kHealed;
  if (medicine.game_box)
    tarv->show_message(text);
  else
    tarv->show_info(text);
  // A strong rise gives 1 and a full heal gives kMoodAfterFull. A weak rise gives 0, so the test
  // below skips add_fun.
  const uint32_t mood = rises ? medicine.mood_after_rise : kMoodAfterFull;
  if (mood > 0) tarv->add_fun(mood);
  tarv->pause_game();
}

void Tapteka::closeClick() {
  hide();
  travel->show();
  tarv->pause_game();
}
