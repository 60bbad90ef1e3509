/*
 * Runs the sanatorium window: the text of the offer, a red note on the once-a-year rule, and one
 * button that calls tarv->go_sanatorium. The cross returns to the city map.
 */
#include "city/san.h"

#include "city/trav.h"
#include "engine/class.h"

Tsanatory* sanatory = nullptr;

Tsanatory::Tsanatory() : ui::Window("sanatory", 330, 280) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Санаторий");
  close = add_cross(ui::Cross::Latin, [this] { closeClick(); });
  ins = add<platform::Label>("ins", platform::Bounds{12, 30, 306, 112}, kTrip);
  ins->set_auto_size(false);
  ins->set_word_wrap(true);
  Label1 = add<platform::Label>("Label1", platform::Bounds{12, 146, 306, 14}, "В санаторий можно ездить 1 раз в год.");
  // A copy of the label's font is changed and set back, so only this label turns small and red.
  platform::Font small = Label1->font();
  small.height = 11;
  small.color = platform::clRed;
  Label1->set_font(small);
  go = add<platform::Image>("go", platform::Bounds{55, 176, 220, 37});
  gol = ui::add_caption(*this, "gol", *go, "Поехать в санаторий");
  buttons_.add(go, "menu", {gol}, [this] { goClick(); });
  for (platform::Control* c : std::initializer_list<platform::Control*>{ins, Label1}) ui::make_drag_handle(*c);
  buttons_.idle_on_move(*fon);
  buttons_.idle_on_move(*top);
  buttons_.idle_on_move(*this);
}

void Tsanatory::FormCreate() {
  go->load(tarv->buttons_dir + "menu_1.jpg");
  set_double_buffered(true);
  fon->load(tarv->images_dir + "sanatory_fon.jpg");
}

// One attempt a year, paid or refused; the day step opens it again in January.
void Tsanatory::goClick() {
  tarv->go_sanatorium();
  // The picture and its caption are both disabled right after the call, whatever its outcome, so
  // neither looks active until the button is enabled again.
  go->set_enabled(false);
  gol->set_enabled(false);
}

void Tsanatory::closeClick() {
  hide();
  travel->show();
}
