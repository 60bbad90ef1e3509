/*
 * Repayment form for the outstanding credit. Each showing writes the current debt into the size
 * caption, and the OK button asks tarv->repay_credit to pay it. The form is reached either from
 * the bank lobby or, once the deadline check fires, through force_repayment. That path opens it
 * modally with the cross disabled, and the forced flag then turns a failed payment from a mood
 * loss into the end of the game.
 */
#include "city/creditgive.h"

#include "city/credit.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/text.h"
#include "screen/imes.h"

Tgive* give = nullptr;

namespace {
constexpr platform::Color kDeadlineGold = 0x4FD7FF;
constexpr uint32_t kMoodGain = 5;
constexpr uint32_t kMoodLoss = 5;
constexpr uint32_t kRepaidXp = 5;
constexpr char kNoDeadline[] = "----";
constexpr char kShortOfMoney[] = "Вам не удалось отдать долг банку, потому что Вы не накопили нужной суммы!";
}  // namespace

Tgive::Tgive() : ui::Window("give", 360, 240) {
  // Only the title and the texts drag this window, not its background.
  set_drag_handle(false);
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  top = add_title("Банк \"Тарвен банк\" - возвращение долга");
  close = add_cross(ui::Cross::Latin, [this] { closeClick(); });
  auto text = [this](const char* name, platform::Bounds place, const char* caption) {
    auto* label = add<platform::Label>(name, place, caption);
    ui::make_drag_handle(*label);
    buttons_.idle_on_move(*label);
    return label;
  };
  Label1 = text("Label1", {12, 26, 0, 0}, "Здесь вы можете отдать свой долг банку.");
  lab = text("lab", {12, 46, 336, 50},
             "Для этого сначала узнайте информацию о Вашем кредите, а потом нажмите \"Отдать долг\"");
  lab->set_auto_size(false);
  lab->set_word_wrap(true);
  Label2 = text("Label2", {12, 104, 0, 0}, "Размер Вашего кредита:");
  size = text("size", {196, 104, 0, 0}, "0");
  size->set_font(platform::Font{"Verdana", 13, true, platform::clWhite});
  Label3 = text("Label3", {12, 124, 0, 0}, "Крайний срок:");
  srok = text("srok", {196, 124, 0, 0}, kNoDeadline);
  srok->set_font(platform::Font{"Verdana", 13, true, kDeadlineGold});
  ok = add<platform::Image>("ok", platform::Bounds{(width() - 120) / 2, 156, 120, 30});
  okl = ui::add_caption(*this, "okl", *ok, "Отдать долг");
  buttons_.add(ok, "case", {okl}, [this] { okClick(); });
  buttons_.idle_on_move(*fon);
  buttons_.idle_on_move(*this);
  on_show = [this] { FormShow(); };
}

void Tgive::FormCreate() {
  fon->load(tarv->images_dir + "give_fon.jpg");
  buttons_.reset();
}

void Tgive::FormShow() { size->set_caption(platform::uint_to_str(tarv->Dolg)); }

void Tgive::okClick() {
  if (!tarv->repay_credit()) {
    // A forced payment that fails is final: the message box is marked fatal before it is shown.
    if (forced) {
      mes->fatal = true;
      tarv->show_message(std::string(kShortOfMoney) + " Игра закончена!");
      // The box's OK has ended the game already, unless it was closed otherwise.
      if (!platform::app().terminated()) tarv->end_game();
      return;
    }
    tarv->show_message(kShortOfMoney);
    tarv->rem_fun(kMoodLoss);
    return;
  }
  // Success undoes what force_repayment set, so a later ordinary visit can be closed by its cross
  // again.
  if (forced) {
    forced = false;
    close->set_enabled(true);
  }
  if (modal())
    platform::Form::close();  // ends the forced repayment's own loop
  else
    hide();
  // The deadline written by the new-credit form is cleared, since no credit is outstanding now.
  srok->set_caption(kNoDeadline);
  bank->show();
  // The rewards follow a successful payment only; every failure returns before them.
  tarv->add_fun(kMoodGain);
  tarv->pause_game();
  tarv->add_xp(kRepaidXp);
}

void Tgive::closeClick() {
  hide();
  bank->show();
  tarv->pause_game();
}

void Tgive::force_repayment() {
  forced = true;
  // The cross is switched off before the modal loop starts, so it cannot leave the form while the
  // payment is due.
  close->set_enabled(false);
  show_modal();
}
