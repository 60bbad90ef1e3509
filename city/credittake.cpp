#include "city/credittake.h"

#include <initializer_list>
#include <string>

#include "city/credit.h"
#include "city/creditgive.h"
#include "engine/class.h"
#include "platform/error.h"
#include "platform/text.h"
#include "screen/play.h"

Ttake* take = nullptr;

namespace {
constexpr platform::Color kEditBlue = 5177856;
constexpr platform::Color kDeadlineGold = 0x4FD7FF;
constexpr int32_t kMaxCredit = 10000;
constexpr uint32_t kBigCredit = 5000;  // above it the credit brings more experience
constexpr uint32_t kMoodGain = 5;

bool all_digits(const std::string& text, size_t from) {
  if (from >= text.size()) return false;
  for (size_t i = from; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}
}  // namespace

Ttake::Ttake() : ui::Window("take", 470, 290) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Банк \"Тарвен банк\" - новый кредит");
  close = add_cross(ui::Cross::Latin, [this] { closeClick(); });
  auto text = [this](const char* name, int left, int top_edge, const char* caption) {
    auto* label = add<platform::Label>(name, platform::Bounds{left, top_edge, 0, 0}, caption);
    ui::make_drag_handle(*label);
    buttons_.idle_on_move(*label);
    return label;
  };
  Label1 = text("Label1", 12, 26, "Сейчас будет оформлен документ о взятии нового кредита.");
  Label2 = text("Label2", 12, 46, "Для этого введите размер кредита, который Вы хотите взять:");
  Label3 = text("Label3", 12, 80, "Размер кредита:");
  size = add<platform::Edit>("size", platform::Bounds{134, 78, 90, 20});
  size->set_color(kEditBlue);
  Label4 = text("Label4", 230, 80, "руб.");
  Label8 = text("Label8", 270, 82, "(макс = 10000)");
  Label8->set_font(platform::Font{"Verdana", 11, false, platform::clWhite});
  Label5 = text("Label5", 12, 114, "Кредит будет взят на срок 6 месяцев.");
  Label6 = text("Label6", 12, 134, "Процентная ставка: 30%");
  Label9 = text("Label9", 12, 154, "Крайний срок:");
  Label9->set_drag_handle(false);  // the deadline line does not move the form
  srok = add<platform::Label>("srok", platform::Bounds{134, 154, 0, 0}, "_____");
  srok->set_font(platform::Font{"Verdana", 13, true, kDeadlineGold});
  Label7 = text("Label7", 12, 184, "Подпись: ____Тарвен____");
  ok = add<platform::Image>("ok", platform::Bounds{(width() - 120) / 2, 214, 120, 30});
  okl = ui::add_caption(*this, "okl", *ok, "Взять кредит");
  buttons_.add(ok, "case", {okl}, [this] { okClick(); });
  buttons_.idle_on_move(*fon);
  buttons_.idle_on_move(*this);

  size->on_key_press = [this](platform::KeyPress& key) { sizeKeyPress(key); };
  // The button follows every change of the amount, so nothing needs to poll it.
  size->on_change = [this] { sizeChange(); };
  size->set_text("0");
  btime.on_timer = [this] { btimeTimer(); };
}

void Ttake::FormCreate() {
  fon->load(tarv->images_dir + "take_fon.jpg");
  buttons_.reset();
}

void Ttake::sizeKeyPress(platform::KeyPress& key) {
  const bool digit = key.ch >= U'0' && key.ch <= U'9';
  if (!digit && key.ch != platform::kKeyBack) key.reject = true;
}

void Ttake::sizeChange() {
  const bool filled = !size->text().empty();
  ok->set_enabled(filled);
  okl->set_enabled(filled);
}

void Ttake::okClick() {
  tarv->pause_game();
  const std::string& text = size->text();
  int32_t n = 0;
  try {
    n = platform::str_to_int(text);
  } catch (const platform::Error&) {
    // Digits past the range of the conversion are a sum too large, not a
    // broken number; anything else is a broken number.
    const size_t digits_from = !text.empty() && text[0] == '+' ? 1 : 0;
    if (!all_digits(text, digits_from)) throw;
    n = kMaxCredit + 1;
  }
  if (n > kMaxCredit) {
    tarv->show_message("Слишком большая сумма!");
    return;
  }
  if (n < 0) {
    tarv->show_message("Введите положительное число!");
    return;
  }
  if (n == 0) return;

  const uint32_t amount = static_cast<uint32_t>(n);
  const uint32_t day = static_cast<uint32_t>(platform::str_to_int(menu->day->caption()));
  const std::string month = Ttarv::credit_deadline_month(menu->month->caption());
  if (!tarv->take_credit(amount, month, day)) {
    tarv->show_message("Слишком большая сумма!");  // the cash would pass the most money
    return;
  }
  srok->set_caption(month + ", " + platform::uint_to_str(day));
  give->srok->set_caption(srok->caption());
  hide();
  size->set_text("0");
  bank->show();
  tarv->add_fun(kMoodGain);
  tarv->pause_game();
  tarv->add_xp(amount > kBigCredit ? 10 : 5);
}

void Ttake::closeClick() {
  hide();
  size->set_text("0");
  bank->show();
  tarv->pause_game();
}

void Ttake::btimeTimer() {
  if (tarv->Bday != static_cast<uint32_t>(platform::str_to_int(menu->day->caption())) ||
      tarv->Bmonth != menu->month->caption())
    return;
  // The day has come: the repayment cannot be put off. The check stops first,
  // so it does not come back while the repayment is open.
  btime.set_enabled(false);
  menu->hide();
  hide();
  bank->hide();  // shown again after the payment, offering a new credit
  give->force_repayment();
}
