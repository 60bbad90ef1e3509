// Computer parts bought in the shops wait in device management's inventories.
#include <array>

#include "engine/class.h"
#include "hardware/device.h"

namespace {
constexpr uint32_t kPurchaseXp = 7;
}  // namespace

void Ttarv::buy_device(uint32_t price, const std::string& name, const std::string& kind) {
  write_log("Вызвана функция покупки устройства...");
  if (!pay(price)) return;
  struct Kind {
    const char* word;
    platform::ListBox* Tdevset::*list;
    const char* message;
  };
  static const std::array<Kind, 7> kKinds = {{
      {"материнская плата", &Tdevset::mblist, "Вы купили материнскую плату - "},
      {"процессор", &Tdevset::plist, "Вы купили процессор - "},
      {"озу", &Tdevset::rlist, "Вы купили ОЗУ - "},
      {"видео", &Tdevset::vlist, "Вы купили видео карту - "},
      {"модем", &Tdevset::mdlist, "Вы купили модем - "},
      {"винчестер", &Tdevset::hlist, "Вы купили жесткий диск - "},
      {"монитор", &Tdevset::mnlist, "Вы купили монитор - "},
  }};
  for (const Kind& k : kKinds) {
    if (kind != k.word) continue;
    (devset->*k.list)->add(name);
    show_info(k.message + name);
    add_xp(kPurchaseXp);
    pause_game();
    return;
  }
}
