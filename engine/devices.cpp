// Computer parts bought in the shops wait in device management's inventories.
#include <array>
#include <initializer_list>

#include "engine/class.h"
#include "hardware/computer.h"
#include "hardware/device.h"

namespace {
constexpr uint32_t kPurchaseXp = 7;
}  // namespace

void Ttarv::buy_device(uint32_t price, const std::string& name, DeviceKind kind) {
  write_log("Вызвана функция покупки устройства...");
  // pay refuses unless the money is strictly above the price and shows its own refusal, so nothing
  // is added to any inventory then.
  if (!pay(price)) return;
  struct Kind {
    DeviceKind kind;
    platform::ListBox* Tdevset::*list;
    const char* message;
  };
  // Maps each kind to the inventory list member of the device-management window and to the
  // purchase message that the part name is appended to.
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
    // The information box does not stop the clock by itself, so the purchase stops the timers
    // here.
    pause_game();
    return;
  }
}

namespace {

constexpr char kNone[] = "нет";
constexpr uint32_t kInstallXp = 2;
constexpr uint32_t kEjectAllXp = 3;

// One slot of the computer: its field, its labels in both windows and the
// inventory its part goes back to. In the order the eject-all gives back.
struct Slot {
  std::string Ttarv::*field;
  platform::Label* Tdevset::*shown;
  platform::Label* Tcomp::*comp_label;
  platform::ListBox* Tdevset::*inventory;
};
// kSlots[1] to kSlots[4] must stay Ozu1 to Ozu4, because set_ram reaches the memory slots by those
// indices; Mboard is last, so it is the last part given back.
const std::array<Slot, 10> kSlots = {{
    {&Ttarv::Processor, &Tdevset::pnow, &Tcomp::proc, &Tdevset::plist},
    {&Ttarv::Ozu1, &Tdevset::r1now, &Tcomp::ram1, &Tdevset::rlist},
    {&Ttarv::Ozu2, &Tdevset::r2now, &Tcomp::ram2, &Tdevset::rlist},
    {&Ttarv::Ozu3, &Tdevset::r3now, &Tcomp::ram3, &Tdevset::rlist},
    {&Ttarv::Ozu4, &Tdevset::r4now, &Tcomp::ram4, &Tdevset::rlist},
    {&Ttarv::Video, &Tdevset::vnow, &Tcomp::video, &Tdevset::vlist},
    {&Ttarv::Disk, &Tdevset::hnow, &Tcomp::disk, &Tdevset::hlist},
    {&Ttarv::Modem, &Tdevset::mdnow, &Tcomp::modem, &Tdevset::mdlist},
    {&Ttarv::Monitor, &Tdevset::mnnow, &Tcomp::monitor, &Tdevset::mnlist},
    {&Ttarv::Mboard, &Tdevset::mbnow, &Tcomp::mboard, &Tdevset::mblist},
}};

// Takes pointers to the fields, so each call compares against their current values, which may come
// from the data file.
bool one_of(const std::string& name, std::initializer_list<const std::string*> names) {
  for (const std::string* n : names)
    if (name == *n) return true;
  return false;
}

}  // namespace

void Ttarv::update_devices() {
  // The computer window shows the same slots under its own label names.
  for (const Slot& s : kSlots) (comp->*s.comp_label)->set_caption(this->*s.field);
  for (const Slot& s : kSlots) (devset->*s.shown)->set_caption(this->*s.field);
  // Exactly one flag set names its platform; both false shows "-"; both true leaves the caption as
  // it was.
  if (Amd != Intel)
    devset->ia->set_caption(Amd ? "AMD" : "Intel");
  else if (!Amd)
    devset->ia->set_caption("-");
  write_log("Обновление устройств...");
}

void Ttarv::remove_devices() {
  // The labels name the parts to give back.
  for (const Slot& s : kSlots) {
    // The labels rather than the fields decide what goes back, and a slot showing "нет" gives
    // nothing back.
    const std::string& part = (devset->*s.shown)->caption();
    if (part != kNone) (devset->*s.inventory)->add(part);
  }
  // Only after the give-back loop, because update_devices writes these empty fields over the
  // labels it read.
  for (const Slot& s : kSlots) this->*s.field = kNone;
  update_devices();
  Amd = false;
  Intel = false;
  devset->ia->set_caption("-");
  add_xp(kEjectAllXp);
  write_log("Вытащил все устройства...");
}

bool Ttarv::set_mboard(std::string name) {
  // A new board ejects every installed part, the old board included, into the inventories before
  // the new one goes in.
  remove_devices();
  Mboard = name;
  update_devices();
  // A name in neither list leaves both flags false from remove_devices, so every processor install
  // is then refused with the request for a board.
  if (one_of(name, {&Mb1i, &Mb2i, &Mb3i})) {
    Amd = false;
    Intel = true;
    devset->ia->set_caption("Intel");
  } else if (one_of(name, {&Mb1a, &Mb2a, &Mb3a})) {
    Amd = true;
    Intel = false;
    devset->ia->set_caption("AMD");
  }
  add_xp(kInstallXp);
  write_log("Установлена материнская плата...");
  return true;
}

bool Ttarv::set_processor(std::string name, bool amd, bool intel) {
  write_log("Вызвана функция установки процессора...");
  // Only a data file can name both platforms. Nothing fits such a board, and
  // false keeps the processor in its inventory.
  if (amd && intel) return false;
  if (amd && !one_of(name, {&Pr1a, &Pr2a, &Pr3a, &Pr4a})) {
    show_info("Нельзя поставить процессор Intel на материнскую плату для AMD!");
    return false;
  }
  if (intel && !one_of(name, {&Pr1i, &Pr2i, &Pr3i, &Pr4i})) {
    show_info("Нельзя поставить процессор AMD на материнскую плату для Intel!");
    return false;
  }
  // Reached only when neither flag is set, because both set returned earlier and one set passed
  // its check above.
  if (!amd && !intel) {
    show_info("Установите материнскую плату!");
    return false;
  }
  Processor = kNone;
  update_devices();
  Processor = name;
  update_devices();
  add_xp(kInstallXp);
  return true;
}

bool Ttarv::set_ram(std::string name) {
  write_log("Вызвана функция установки оперативки...");
  // The lowest empty slot, by what the labels show.
  for (int i = 1; i <= 4; ++i) {
    // The labels decide which slot is free: Ozu1 is tried first, so three slots in use with the
    // second one empty put the new memory into the second.
    const Slot& s = kSlots[i];
    if ((devset->*s.shown)->caption() != kNone) continue;
    this->*s.field = name;
    update_devices();
    add_xp(kInstallXp);
    return true;
  }
  show_info("Все слоты заняты!");
  return false;
}

namespace {

// Works on the global tarv instance, and sets the field before update_devices so both windows show
// the new part.
bool install(std::string Ttarv::*field, const char* log_line, std::string name) {
  tarv->write_log(log_line);
  tarv->*field = std::move(name);
  tarv->update_devices();
  tarv->add_xp(kInstallXp);
  return true;
}

}  // namespace

bool Ttarv::set_video(std::string name) {
  return install(&Ttarv::Video, "Вызвана функция установки видео карты...", std::move(name));
}
bool Ttarv::set_hdd(std::string name) {
  return install(&Ttarv::Disk, "Вызвана функция установки HDD...", std::move(name));
}
bool Ttarv::set_modem(std::string name) {
  return install(&Ttarv::Modem, "Вызвана функция установки модема...", std::move(name));
}
bool Ttarv::set_monitor(std::string name) {
  return install(&Ttarv::Monitor, "Вызвана функция установки монитора...", std::move(name));
}
