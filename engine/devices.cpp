// Computer parts bought in the shops wait in device management's inventories.
#include <array>

#include "engine/class.h"
#include "hardware/device.h"

namespace {
constexpr uint32_t kPurchaseXp = 7;
}  // namespace

void Ttarv::buy_device(uint32_t price, const std::string& name, DeviceKind kind) {
  write_log("Вызвана функция покупки устройства...");
  if (!pay(price)) return;
  struct Kind {
    DeviceKind kind;
    platform::ListBox* Tdevset::*list;
    const char* message;
  };
  static const std::array<Kind, 7> kKinds = {{
      {DeviceKind::Mboard, &Tdevset::mblist, "Вы купили материнскую плату - "},
      {DeviceKind::Processor, &Tdevset::plist, "Вы купили процессор - "},
      {DeviceKind::Ram, &Tdevset::rlist, "Вы купили ОЗУ - "},
      {DeviceKind::Video, &Tdevset::vlist, "Вы купили видео карту - "},
      {DeviceKind::Modem, &Tdevset::mdlist, "Вы купили модем - "},
      {DeviceKind::Hdd, &Tdevset::hlist, "Вы купили жесткий диск - "},
      {DeviceKind::Monitor, &Tdevset::mnlist, "Вы купили монитор - "},
  }};
  for (const Kind& k : kKinds) {
    if (kind != k.kind) continue;
    (devset->*k.list)->add(name);
    show_info(k.message + name);
    add_xp(kPurchaseXp);
    pause_game();
    return;
  }
}
