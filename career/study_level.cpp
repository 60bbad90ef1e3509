/*
 * Lets the player choose a study level: two level buttons, each with a note that tells how to open
 * it. Both levels start disabled. Each show, while no course runs, enables every level whose step
 * threshold skills->umAdded reaches and hides that level's note. While a course runs, a show
 * disables all four level controls and shows a message. A click on a level hides this window and
 * shows study1 or study2.
 */
#include "career/study_level.h"

#include "career/skill.h"
#include "career/slev1.h"
#include "career/slev2.h"
#include "engine/class.h"
#include "screen/play.h"

Tteach_lev* teach_lev = nullptr;

namespace {

constexpr int kLeft = 20;
constexpr int kWidth = 275;  // the buttons' and the notes'
constexpr int kNoteHeight = 48;
constexpr platform::Color kSilver = 0xC0C0C0;

}  // namespace

// The width is 20 + 275 + 20 = 315, so buttons and notes sit centred with equal margins.
Tteach_lev::Tteach_lev() : ui::Window("teach_lev", kLeft * 2 + kWidth, 214) {
  top = add_title("Обучение - выбор уровня");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
  // The notes frame the levels: Label2 spans 24 to 72 and the level rows start at 76 and 120.
  // Label1 starts at 166 and ends at 214, the window's height.
  Label2 = add_note("Label2", 24,
                    "Чтобы открыть первый уровень нужно иметь хотя бы одну заполненную ячейку в \"Образовании\".");
  lev1 = add<platform::Image>("lev1", platform::Bounds{kLeft, 76, kWidth, 37});
  lev2 = add<platform::Image>("lev2", platform::Bounds{kLeft, 120, kWidth, 37});
  lev1l = ui::add_caption(*this, "lev1l", *lev1, "Первый уровень");
  lev2l = ui::add_caption(*this, "lev2l", *lev2, "Второй уровень");
  Label1 = add_note("Label1", 166, "Чтобы открыть второй уровень нужно навык \"Образование\" прокачать до 2.5.");
  // Closed until the first show finds enough education.
  for (platform::Control* c : {static_cast<platform::Control*>(lev1), static_cast<platform::Control*>(lev2),
                               static_cast<platform::Control*>(lev1l), static_cast<platform::Control*>(lev2l)})
    c->set_enabled(false);

  // This window is hidden before the course window is shown, so only one of them is open at a
  // time.
  buttons_.add(lev1, "farm", {lev1l}, [this] {
    hide();
    study1->show();
  });
  buttons_.add(lev2, "farm", {lev2l}, [this] {
    hide();
    study2->show();
  });
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*top);
  ui::make_drag_handle(*this);
  on_show = [this] { FormShow(); };
}

// Every note gets the same fixed 275 by 48 box, wrapped and centred silver text, a drag handle and
// the idle hook used by the other controls.
platform::Label* Tteach_lev::add_note(const char* name, int top_edge, const char* text) {
  auto* note = add<platform::Label>(name, platform::Bounds{kLeft, top_edge, kWidth, kNoteHeight}, text);
  note->set_auto_size(false);
  note->set_word_wrap(true);
  note->set_alignment(platform::Alignment::Center);
  note->set_font(platform::Font{"Verdana", 11, false, kSilver});
  ui::make_drag_handle(*note);
  buttons_.idle_on_move(*note);
  return note;
}

void Tteach_lev::FormCreate() {
  set_double_buffered(true);
  buttons_.reset();
}

// Only opens: a level once open stays open, and its note stays hidden.
void Tteach_lev::FormShow() {
  if (!tarv->Studing) {
    // With umAdded at 10, only level 1 opens; at 25, both levels open.
    if (skills->umAdded >= kSecondLevelSteps) {
      lev2->set_enabled(true);
      lev2l->set_enabled(true);
      Label1->set_visible(false);
    }
    if (skills->umAdded >= kFirstLevelSteps) {
      lev1->set_enabled(true);
      lev1l->set_enabled(true);
      Label2->set_visible(false);
    }
  } else {
    // This branch runs again on every show while a course runs, so the message appears each time
    // the window opens.
    for (platform::Control* c : {static_cast<platform::Control*>(lev2), static_cast<platform::Control*>(lev2l),
                                 static_cast<platform::Control*>(lev1), static_cast<platform::Control*>(lev1l)})
      c->set_enabled(false);
    tarv->show_info("В данный момент Вы проходите обучение! Новое обучение начать нельзя!");
  }
}
