/*
 * Builds the piggy-bank window and the helpers that its deposit and withdrawal windows share. The
 * window shows the balance and the cash, and its buttons hide it and open addk or takek. Each
 * showing refills both figures. The helpers filter keys, turn the typed text into a sum and pass
 * it to the move that each window supplies.
 */
#include "city/kopilka.h"

#include <limits>

#include "city/ak.h"
#include "city/placek.h"
#include "engine/class.h"
#include "platform/error.h"
#include "platform/text.h"
#include "screen/gamer.h"

Tkop* kop = nullptr;

namespace {
constexpr int kValueLeft = 175;
constexpr int kButtonLeft = 40;
}  // namespace

Tkop::Tkop() : ui::Window("kop", 300, 200) {
  // Qualified because the member named add, an image, hides the inherited add template inside this
  // class.
  fon = Form::add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  top = add_title("Копилка");
  close = add_cross(ui::Cross::Latin, back_to([] { return person; }));
  lla = piggy::add_text(*this, "lla", 30, 34, "Денег в копилке:");
  kopilka = piggy::add_text(*this, "kopilka", kValueLeft, 34, "0");
  Label1 = piggy::add_text(*this, "Label1", 30, 56, "Денег у игрока:");
  money = piggy::add_text(*this, "money", kValueLeft, 56, "0");

  add = Form::add<platform::Image>("add", platform::Bounds{kButtonLeft, 88, 220, 37});
  place = Form::add<platform::Image>("place", platform::Bounds{kButtonLeft, 132, 220, 37});
  addl = ui::add_caption(*this, "addl", *add, "Добавить денег в копилку");
  placel = ui::add_caption(*this, "placel", *place, "Взять денег из копилки");
  buttons_.add(add, "menu", {addl}, [this] {
    hide();
    addk->show();
  });
  buttons_.add(place, "menu", {placel}, [this] {
    hide();
    takek->show();
  });

  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, lla, kopilka}) {
    ui::make_drag_handle(*c);
    buttons_.idle_on_move(*c);
  }
  buttons_.idle_on_move(*this);
  // Refreshed on every showing, so a return from a deposit or a take shows the new sums.
  on_show = [this] { piggy::show_balance(*kopilka, *money); };
}

void Tkop::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "kop_fon.jpg");
  buttons_.reset();
}

namespace piggy {

void digits_only(platform::KeyPress& key) {
  constexpr char32_t kBackspace = 8;
  key.reject = !((key.ch >= '0' && key.ch <= '9') || key.ch == kBackspace);
}

std::optional<uint32_t> read_amount(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Checked while still wide: a narrowing of a larger count would move another sum.
  const int64_t amount = platform::str_to_float_trunc(text);
  // For example, 4294967297 would narrow to 1; here it raises instead.
  if (amount < 0 || amount > std::numeric_limits<uint32_t>::max())
    throw platform::Error(platform::quote(text) + " не является суммой");
  if (amount == 0) return std::nullopt;
  return static_cast<uint32_t>(amount);
}

bool move_amount(const platform::Edit& count, const std::function<bool(uint32_t)>& move) {
  try {
    const std::optional<uint32_t> amount = read_amount(count.text());
    // An empty field or 0 moves nothing and shows no message. The move reports its refusal either
    // by returning false, which is silent here, or by raising platform::Error, which gets the same
    // message as a bad number.
    return amount && move(*amount);
  } catch (const platform::Error&) {
    tarv->show_info("Введите правильное число!");
    return false;
  }
}

void show_balance(platform::Label& kopilka, platform::Label& money) {
  kopilka.set_caption(platform::uint_to_str(tarv->Kopilka));
  money.set_caption(platform::uint_to_str(tarv->Money));
}

platform::Label* add_text(ui::Window& window, const char* name, int left, int top, const char* caption) {
  return window.add<platform::Label>(name, platform::Bounds{left, top, 0, 0}, caption);
}

}  // namespace piggy
