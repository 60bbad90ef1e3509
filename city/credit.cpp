/*
 * Bank lobby reached from the travel screen. Three stacked buttons lead to the new-credit form, to
 * the repayment form or back to the travel screen, and each press hides the lobby and calls the
 * game's pause_game. On every showing, FormShow enables the pair of controls that fits tarv->Duty.
 */
#include "city/credit.h"

#include <initializer_list>

#include "city/creditgive.h"
#include "city/credittake.h"
#include "city/trav.h"
#include "engine/class.h"

Tbank* bank = nullptr;

namespace {
constexpr platform::Bounds kButton{15, 0, 300, 35};
constexpr int kFirstButtonTop = 56;
constexpr int kButtonPitch = 43;
}  // namespace

Tbank::Tbank() : ui::Window("bank", 330, 236) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Банк \"Тарвен банк\"");
  Label1 = add<platform::Label>("Label1", platform::Bounds{15, 28, 0, 0}, "Выберите одно из действий:");
  ui::make_drag_handle(*Label1);
  // Rows are 43 pixels apart starting from 56, so the buttons sit at 56, 99 and 142, leaving 8
  // pixels between 35-pixel buttons.
  auto button = [this](const char* name, int row) {
    return add<platform::Image>(
        name, platform::Bounds{kButton.left, kFirstButtonTop + row * kButtonPitch, kButton.width, kButton.height});
  };
  takea = button("takea", 0);
  givea = button("givea", 1);
  exit = button("exit", 2);
  // The bank's plates are the city map's signs.
  takel = ui::add_caption(*this, "takel", *takea, "Взять кредит в этом банке");
  givel = ui::add_caption(*this, "givel", *givea, "Отдать долг этому банку");
  exitl = ui::add_caption(*this, "exitl", *exit, "Выход");
  buttons_.add(takea, "bnk", {takel}, [this] { takeaClick(); });
  buttons_.add(givea, "bnk", {givel}, [this] { giveaClick(); });
  buttons_.add(exit, "xt", {exitl}, [this] { exitClick(); });
  // Off from creation, before the first showing applies the rule, so a fresh lobby offers a new
  // credit.
  givea->set_enabled(false);
  givel->set_enabled(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top, Label1}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  on_show = [this] { FormShow(); };
}

void Tbank::FormCreate() {
  fon->load(tarv->images_dir + "bank_fon.jpg");
  buttons_.reset();
}

void Tbank::FormShow() {
  // One credit at a time: either a new one or the repayment is offered.
  for (platform::Control* c : std::initializer_list<platform::Control*>{givea, givel}) c->set_enabled(tarv->Duty);
  for (platform::Control* c : std::initializer_list<platform::Control*>{takea, takel}) c->set_enabled(!tarv->Duty);
}

void Tbank::takeaClick() {
  hide();
  take->show();
  tarv->pause_game();
}

// The repayment form is shown before the lobby hides, and its FormShow then fills in the current
// debt.
void Tbank::giveaClick() {
  give->show();
  hide();
  tarv->pause_game();
}

void Tbank::exitClick() {
  hide();
  travel->show();
  tarv->pause_game();
}
