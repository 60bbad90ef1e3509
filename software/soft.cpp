/*
 * Runs the install and removal window, where two list boxes hold the programs not installed and
 * the installed ones. A button stores the chosen name, turns the controls off and starts a sweep
 * timer. The sweep lights the nine cells one at a time and then hands over to a fill timer, which
 * lights them cumulatively. The fill's last tick calls install_program or remove_program. These
 * move the name between the lists, update the summary labels in ssoft and the space through tarv,
 * and turn the controls back on. Other programs go in only once a system is installed, and
 * installing or removing a system sends every other installed program back.
 */
#include "software/soft.h"

#include <array>
#include <initializer_list>

#include "engine/class.h"
#include "engine/programs.h"
#include "hardware/computer.h"
#include "platform/text.h"
#include "software/game.h"
#include "software/setupedsoft.h"

Tsoftset* softset = nullptr;

namespace {
// The caption of an empty summary slot; setupClick compares the system slot with it to tell
// whether any system is installed.
const char* const kNone = "нет";
constexpr int kCells = 9;

// Moves the first line equal to the name from one list to the end of the other.
void move_line(platform::ListBox& from, platform::ListBox& to, const std::string& name) {
  const int at = from.index_of(name);
  if (at >= 0) from.remove(at);
  // This runs even when the name was not found, so the name ends up in `to` either way.
  to.add(name);
}

// Free space is read back from the text of the computer window's disk caption rather than kept
// here, so that caption must show the bare number.
uint32_t free_units() { return static_cast<uint32_t>(platform::str_to_int(comp->_disk->caption())); }

// The five slot labels of the summary, the system's first.
constexpr std::array<platform::Label * Tssoft::*, 5> kSlotLabels = {&Tssoft::os, &Tssoft::kompilerc, &Tssoft::kompilerp,
                                                                    &Tssoft::kompilerphp, &Tssoft::office};
}  // namespace

Tsoftset::Tsoftset() : ui::Window("softset", 497, 329) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Установка\\Удаление программ");
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
  close->set_left(482);
  Label1 = add<platform::Label>("Label1", platform::Bounds{8, 16, 0, 0}, "Не установленные:");
  Label2 = add<platform::Label>("Label2", platform::Bounds{368, 16, 0, 0}, "Установленные:");
  nseted = add<platform::ListBox>("nseted", platform::Bounds{0, 32, 153, 297});
  seted = add<platform::ListBox>("seted", platform::Bounds{344, 32, 153, 297});
  setup = add<platform::Image>("setup", platform::Bounds{172, 56, 150, 30});
  setupl = ui::add_caption_at(*this, "setupl", *setup, 200, 62, "Установить");
  buttons_.add(setup, "main", {setupl}, [this] { setupClick(); });
  del = add<platform::Image>("del", platform::Bounds{172, 176, 150, 30});
  dell = ui::add_caption_at(*this, "dell", *del, 212, 182, "Удалить");
  buttons_.add(del, "main", {dell}, [this] { delClick(); });
  for (int i = 0; i < kCells; ++i) {
    // The cells sit 20 apart from x 160: p1 at 160 and p9 at 320, each 19 wide, leaving a
    // one-pixel gap.
    p[i] = add<platform::Image>("p" + std::to_string(i + 1), platform::Bounds{160 + 20 * i, 120, 19, 17});
    ui::make_drag_handle(*p[i]);
    buttons_.idle_on_move(*p[i]);
  }
  // got and ngot are never shown; they only hold the lit and dark pictures that the cells copy.
  ngot = add<platform::Image>("ngot", platform::Bounds{0, 0, 19, 17});
  got = add<platform::Image>("got", platform::Bounds{0, 0, 19, 17});
  ngot->set_visible(false);
  got->set_visible(false);
  for (platform::Label* l : {Label1, Label2}) ui::make_drag_handle(*l);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top, Label1, Label2, nseted, seted})
    buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  t1.on_timer = [this] { t1Timer(); };
  t2.on_timer = [this] { t2Timer(); };
  t3.on_timer = [this] { t3Timer(); };
  t4.on_timer = [this] { t4Timer(); };
}

void Tsoftset::FormCreate() {
  for (platform::ListBox* list : {nseted, seted}) {
    list->set_color(platform::clBlack);
    list->set_font(font());
  }
  set_double_buffered(true);
  fon->load(tarv->images_dir + "softset_fon.jpg");
  got->load(tarv->images_dir + "got.jpg");
  ngot->load(tarv->images_dir + "ngot.jpg");
  // got and ngot must be loaded before this, since it copies ngot into every cell.
  draw_cells(0);
  buttons_.reset();
}

void Tsoftset::draw_cells(int lit) {
  // With lit 3, p[0] to p[2] get got and p[3] to p[8] get ngot; lit 0 darkens all and lit 9 lights
  // all.
  for (int i = 0; i < kCells; ++i) p[i]->copy_from(i < lit ? *got : *ngot);
}

void Tsoftset::draw_one_cell(int only) {
  for (int i = 0; i < kCells; ++i) p[i]->copy_from(i == only ? *got : *ngot);
}

void Tsoftset::set_controls_enabled(bool on) {
  // Keeps a second operation from starting while toSetup or toDel and the shared step counters are
  // in use.
  for (platform::Control* c : std::initializer_list<platform::Control*>{setup, setupl, del, dell, close})
    c->set_enabled(on);
}

void Tsoftset::setupClick() {
  const int line = nseted->item_index();
  // With nothing selected the index is negative, and the click does nothing.
  if (line < 0 || line >= nseted->count()) return;
  toSetup = nseted->items()[line];
  // Some system is installed, so any program may go ahead; its kind is dealt with in
  // finish_install.
  if (ssoft->os->caption() != kNone) {
    t1.set_enabled(true);
    set_controls_enabled(false);
    return;
  }
  const Program* program = find_program(toSetup);
  // With no system, only a system may go in; its name fills the slot and the space is set to 100
  // before the animation starts.
  if (program && program->kind == ProgramKind::Os) {
    ssoft->os->set_caption(toSetup);
    tarv->set_space(100);
    t1.set_enabled(true);
    set_controls_enabled(false);
    return;
  }
  // Anything else is refused here without starting a timer.
  tarv->show_info("Установите операционную систему!");
}

void Tsoftset::delClick() {
  const int line = seted->item_index();
  if (line < 0 || line >= seted->count()) return;
  toDel = seted->items()[line];
  set_controls_enabled(false);
  // Removal needs no check; what it does depends on the program's kind once the fill ends.
  t3.set_enabled(true);
}

void Tsoftset::sweep_tick(platform::Timer& sweep, platform::Timer& fill) {
  // From step1 0, ticks 1 to 8 light cells 0 to 7 in turn, and tick 9 lights cell 8, parks step1
  // at 9 and swaps to the fill timer.
  if (step1 >= 0 && step1 < kCells - 1) {
    draw_one_cell(step1);
    ++step1;
  } else if (step1 == kCells - 1) {
    draw_one_cell(kCells - 1);
    step1 = kCells;
    fill.set_enabled(true);
    sweep.set_enabled(false);
  } else if (step1 == kCells) {
    step1 = 0;
  }
}

bool Tsoftset::fill_tick(platform::Timer& fill) {
  // From step2 0 the lit run grows to 1, 2 ... 8 cells over eight ticks, and the ninth tick lights
  // all 9, stops the fill and reports the end.
  if (step2 >= 0 && step2 < kCells - 1) {
    draw_cells(step2 + 1);
    ++step2;
  } else if (step2 == kCells - 1) {
    draw_cells(kCells);
    step2 = kCells;
    fill.set_enabled(false);
    return true;
  } else if (step2 == kCells) {
    step2 = 0;
  }
  return false;
}

void Tsoftset::t1Timer() { sweep_tick(t1, t2); }
void Tsoftset::t3Timer() { sweep_tick(t3, t4); }

void Tsoftset::t2Timer() {
  if (fill_tick(t2)) install_program(toSetup);
}

void Tsoftset::t4Timer() {
  if (fill_tick(t4)) remove_program(toDel);
}

void Tsoftset::install_program(std::string name) {
  toSetup.clear();
  // The cells and controls are restored before finish_install, so a refusal there still leaves the
  // window usable.
  draw_cells(0);
  set_controls_enabled(true);
  finish_install(name);
}

void Tsoftset::finish_install(const std::string& name) {
  const Program* program = find_program(name);
  if (program && program->kind == ProgramKind::Os) {
    // A system replaces everything: every other installed line, an earlier system included, goes
    // back to the not-installed list and the games list empties, leaving the new system alone in
    // seted.
    move_line(*nseted, *seted, name);
    for (const std::string& line : seted->items())
      if (line != name) nseted->add(line);
    seted->clear();
    games->games->clear();
    seted->add(name);
    // The slot gets the program's shown name, in place of the list name that setupClick wrote, and
    // every other slot goes empty.
    ssoft->os->set_caption(program->shown);
    for (auto label : kSlotLabels)
      if (label != &Tssoft::os) (ssoft->*label)->set_caption(kNone);
    // Only Windows XP Pro is announced under a shorter name, Windows XP.
    tarv->show_info("Операционная система " + std::string(name == "Windows XP Pro" ? "Windows XP" : name) +
                    " установлена на Ваш компьютер.");
    tarv->set_space(program->disk);
    return;
  }

  // The space is checked before anything moves, counting what the displaced
  // rival gives back; a refusal leaves the lists and labels as they were.
  const uint32_t units = program ? program->disk : kGameDisk;
  uint32_t returned = 0;
  if (program)
    for (const char* rival : program->rivals)
      if (rival && seted->index_of(rival) >= 0) returned += find_program(rival)->disk;
  // For example, needing 300 with 200 free and an installed rival worth 150 passes, as 300 is not
  // above 350.
  if (units > free_units() + returned) {
    tarv->rem_space(units);  // says why
    return;
  }

  move_line(*nseted, *seted, name);
  if (program) {
    for (const char* rival : program->rivals) {
      if (!rival || seted->index_of(rival) < 0) continue;
      // Each installed rival is uninstalled and its space returned before this program's space is
      // taken below.
      move_line(*seted, *nseted, rival);
      tarv->add_space(find_program(rival)->disk);
    }
    (ssoft->*program->label)->set_caption(name);
  } else {
    // Games have no summary slot; they are listed in the games window instead.
    games->games->add(name);
  }
  tarv->rem_space(units);
  tarv->show_info("Программа " + name + " установлена на Ваш компьютер.");
}

void Tsoftset::remove_program(std::string name) {
  toDel.clear();
  const Program* program = find_program(name);
  if (!program) {
    // A missing game line is skipped here, but the name still moves to nseted.
    const int at = games->games->index_of(name);
    if (at >= 0) games->games->remove(at);
    move_line(*seted, *nseted, name);
    tarv->add_space(kGameDisk);
    tarv->show_info("Игра " + name + " удалена с Вашего компьютера!");
  } else if (program->kind == ProgramKind::Os) {
    // Removing the system empties every slot and sends every installed program back; the space
    // then goes back to 100.
    for (auto label : kSlotLabels) (ssoft->*label)->set_caption(kNone);
    move_line(*seted, *nseted, name);
    for (const std::string& line : seted->items()) nseted->add(line);
    seted->clear();
    games->games->clear();
    tarv->set_space(100);
    tarv->show_info("Операционная система " + name + " удалена с Вашего компьютера!");
  } else {
    (ssoft->*program->label)->set_caption(kNone);
    move_line(*seted, *nseted, name);
    tarv->add_space(program->disk);
    tarv->show_info(program->kind == ProgramKind::Office ? "Офисный пакет " + name + " удален с Вашего компьютера!"
                                                         : "Программа " + name + " удалена с Вашего компьютера!");
  }
  // Every removal path ends here, unlike install, which restores the controls before its checks.
  set_controls_enabled(true);
  draw_cells(0);
}
