#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "ui/buttons.h"
#include "ui/window.h"

// Piggy bank: the balance and the cash, and the ways to put money in and take
// it out.
class Tkop : public ui::Window {
 public:
  Tkop();
  void FormCreate() override;

  platform::Image* fon;
  platform::Label* top;
  platform::Label* close;
  platform::Label* lla;
  platform::Label* kopilka;
  platform::Label* Label1;
  platform::Label* money;
  platform::Image* add;
  platform::Label* addl;
  platform::Image* place;
  platform::Label* placel;

 private:
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};

extern Tkop* kop;

// What the deposit and the withdrawal windows share.
namespace piggy {

// The amount edits: white digits on deep blue, as the registration's fields.
inline constexpr platform::Color kEditColor = 5177856;

// The amount edits take digits and Backspace only; a paste with anything else
// is refused whole.
void digits_only(platform::KeyPress& key);

// The amount typed in: none for an empty field or 0. Raises platform::Error
// for a text that is no number or no count of roubles below 2^32, so that a
// huge amount is refused instead of being cut down to another sum.
std::optional<uint32_t> read_amount(const std::string& text);

// Reads the edit's amount and moves it; true when the money moved. A bad
// amount, a sum the piggy bank or the cash cannot hold, or a cash caption the
// move cannot read, is told as a wrong number.
bool move_amount(const platform::Edit& count, const std::function<bool(uint32_t)>& move);

// The balance and the cash into a window's two value labels.
void show_balance(platform::Label& kopilka, platform::Label& money);

// A label of a piggy-bank window: plain white text at (left, top).
platform::Label* add_text(ui::Window& window, const char* name, int left, int top, const char* caption);

}  // namespace piggy
