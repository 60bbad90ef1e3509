/*
 * Shows the current job as three caption and value rows and offers a quit button. The row helper
 * places each pair and returns the value label, kept as mark, office and zp. The quit button calls
 * tarv->quit_job, plays the close sound and returns to the menu. The close cross returns to the
 * menu without quitting.
 */
#include "career/now_work.h"

#include <string>

#include "career/find_work.h"
#include "engine/class.h"
#include "screen/play.h"

Tnwork* nwork = nullptr;

namespace {
constexpr int kCaptionLeft = 24;
constexpr int kValueLeft = 140;
constexpr int kRowTop = 36;
constexpr int kRowPitch = 24;
}  // namespace

Tnwork::Tnwork() : ui::Window("nwork", 360, 200) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Работа");
  // The cross calls leave directly, so it neither quits the job nor plays the close sound.
  close = add_cross(ui::Cross::Latin, [this] { leave(); });
  auto row = [this](int index, const char* caption_name, const char* caption, const char* value_name,
                    const char* value) {
    // Index 0, 1 and 2 give tops of 36, 60 and 84. Captions sit at x 24 and values at x 140.
    const int row_top = kRowTop + kRowPitch * index;
    auto* left = add<platform::Label>(caption_name, platform::Bounds{kCaptionLeft, row_top, 0, 0}, caption);
    auto* right = add<platform::Label>(value_name, platform::Bounds{kValueLeft, row_top, 0, 0}, value);
    for (platform::Label* label : {left, right}) {
      ui::make_drag_handle(*label);
      buttons_.idle_on_move(*label);
    }
    // Only the value label is returned; the caption label is never written again.
    return right;
  };
  mark = row(0, "Label1", "Род занятий:", "mark", "нет");
  office = row(1, "Label2", "Профессия:", "office", "нет");
  zp = row(2, "Label3", "Зар. плата:", "zp", "0");
  // The window is 360 wide, so (360 - 150) / 2 = 105 centres the 150-wide button.
  free = add<platform::Image>("free", platform::Bounds{(width() - 150) / 2, 112, 150, 30});
  freel = ui::add_caption(*this, "freel", *free, "Уволиться");
  buttons_.add(free, "main", {freel}, [this] { freeClick(); });
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
}

void Tnwork::FormCreate() {
  fon->load(tarv->images_dir + "nwork_fon.jpg");
  buttons_.reset();
}

void Tnwork::freeClick() {
  // The job is quit before the sound and the switch back to the menu.
  tarv->quit_job();
  tarv->play_close();
  leave();
}

void Tnwork::leave() {
  hide();
  menu->show();
}
