/*
 * Builds the exit question window: a background image, three centred lines, and yes and no image
 * buttons. Yes closes the window and calls tarv->end_game. No closes it and then uses tarv's
 * flags: it starts the menu's clock when OnGame is set, and stops it when only OnPlay is set.
 * Enter or space does the same as yes.
 */
#include "screen/qmes.h"

#include "engine/class.h"
#include "screen/play.h"

Tques* ques = nullptr;

namespace {

// Auto size is off, so each label keeps its given width and the centre alignment centres the text
// inside those bounds.
platform::Label* centred(Tques& box, const char* name, platform::Bounds place, const char* caption) {
  auto* label = box.add<platform::Label>(name, place, caption);
  label->set_auto_size(false);
  label->set_alignment(platform::Alignment::Center);
  ui::make_drag_handle(*label);
  return label;
}

}  // namespace

Tques::Tques() : ui::Window("ques", 430, 160) {
  set_color(platform::clBtnFace);
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, 430, 160});
  ui::make_drag_handle(*fon);
  Label1 = centred(*this, "Label1", {0, 8, 430, 16}, "Тарвен 2 - выход из игры");
  Label2 = centred(*this, "Label2", {16, 56, 401, 16}, "Вы действительно хотите выйти из игры?");
  Label3 = centred(*this, "Label3", {0, 88, 430, 16}, "Все несохраненные данные будут потеряны!");
  yes = add<platform::Image>("yes", platform::Bounds{112, 120, 70, 30});
  no = add<platform::Image>("no", platform::Bounds{240, 120, 70, 30});
  yesl = ui::add_caption(*this, "yesl", *yes, "ДА");
  nol = ui::add_caption(*this, "nol", *no, "НЕТ");
  ui::place_caption(*yesl, 136, 126);
  ui::place_caption(*nol, 262, 126);
  buttons_.add(yes, "mes", {yesl}, [this] { yesClick(); });
  buttons_.add(no, "mes", {nol}, [this] { noClick(); });
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, Label1, Label2, Label3})
    buttons_.idle_on_move(*c);
  ui::press_on_enter_or_space(*this, [this] { yesClick(); });
}

void Tques::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "ques_fon.bmp");
  // The shape is taken from the background picture with red as the given colour, so the picture
  // has to be loaded before this call.
  set_shape(*fon, platform::clRed);
  buttons_.reset();
}

void Tques::yesClick() {
  close();
  tarv->end_game();
}

void Tques::noClick() {
  close();
  // OnGame is tested first, so when both flags are set the clock starts.
  if (tarv->OnGame)
    menu->start_timers();
  else if (tarv->OnPlay)
    menu->stop_timers();
}
