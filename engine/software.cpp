// Programs bought in the software shop wait in the install window's owned
// list; the disk's free units live in the computer window's caption.
#include <algorithm>
#include <array>
#include <string>

#include "engine/class.h"
#include "engine/programs.h"
#include "hardware/computer.h"
#include "platform/text.h"
#include "software/game.h"
#include "software/setupedsoft.h"
#include "software/soft.h"

// Rivals run both ways: each compiler names the other compiler of its slot, and each office
// package names the other two; unused rival entries are null.
const std::array<Program, 13> kPrograms = {{
    {"Linux Mandrake", ProgramKind::Os, 97, &Tssoft::os, "Linux Mandrake", {}},
    {"Windows XP Pro", ProgramKind::Os, 97, &Tssoft::os, "MS Windows XP", {}},
    {"Windows Vista Basic", ProgramKind::Os, 97, &Tssoft::os, "MS Windows Vista Basic", {}},
    {"Windows Vista Ult.", ProgramKind::Os, 96, &Tssoft::os, "MS Windows Vista Ultimate", {}},
    {"GNU C++", ProgramKind::Compiler, 4, &Tssoft::kompilerc, "GNU C++", {"MS Visual C++"}},
    {"MS Visual C++", ProgramKind::Compiler, 5, &Tssoft::kompilerc, "MS Visual C++", {"GNU C++"}},
    {"Turbo Pascal", ProgramKind::Compiler, 4, &Tssoft::kompilerp, "Turbo Pascal", {"Borland Delphi"}},
    {"Borland Delphi", ProgramKind::Compiler, 4, &Tssoft::kompilerp, "Borland Delphi", {"Turbo Pascal"}},
    {"PHP Maker", ProgramKind::Compiler, 4, &Tssoft::kompilerphp, "PHP Maker", {"PHP 5"}},
    {"PHP 5", ProgramKind::Compiler, 4, &Tssoft::kompilerphp, "PHP 5", {"PHP Maker"}},
    {"Plumwise", ProgramKind::Office, 5, &Tssoft::office, "Plumwise", {"Open Office", "MS Office"}},
    {"Open Office", ProgramKind::Office, 6, &Tssoft::office, "Open Office", {"Plumwise", "MS Office"}},
    {"MS Office", ProgramKind::Office, 7, &Tssoft::office, "MS Office", {"Open Office", "Plumwise"}},
}};

const std::array<const char*, 9> kGameTitles = {"GTA: SA",    "Dark Messiah",  "AgeOfEmpires",
                                                "F.E.A.R.",   "FIFA Football", "Тарвен 1.3",
                                                "Тарвен 2.0", "Test Drive",    "NeedForSpeed"};

// Compares names exactly and in table order; the names are distinct, so at most one row matches.
const Program* find_program(const std::string& name) {
  for (const Program& p : kPrograms)
    if (name == p.name) return &p;
  return nullptr;
}

namespace {
// Free units of an empty disk, matching the computer window's starting caption of 100.
constexpr uint32_t kFullDisk = 100;
}  // namespace

// Pays first and stops when payment fails. The first copy of a name joins the install window's
// owned list; later copies only show the message and earn experience.
void Ttarv::buy_program(uint32_t price, const std::string& name, ProgramKind kind) {
  write_log("Покупка программы...");
  if (!pay(price)) return;
  struct Kind {
    ProgramKind kind;
    const char* message;
    uint32_t first_xp;
    uint32_t again_xp;
  };
  // A game or office package gives 7 experience the first time and 5 after; an operating system or
  // compiler gives 5 either way.
  static const std::array<Kind, 4> kKinds = {{
      {ProgramKind::Game, "Вы купили игру - ", 7, 5},
      {ProgramKind::Office, "Вы купили офисный пакет - ", 7, 5},
      {ProgramKind::Os, "Вы купили операционную систему - ", 5, 5},
      {ProgramKind::Compiler, "Вы купили компилятор - ", 5, 5},
  }};
  for (const Kind& k : kKinds) {
    if (kind != k.kind) continue;
    // Owned, installed and games lists all count, so a program already installed, or a game
    // already in the games window, is not listed again.
    const bool first = count_program_copies(name) == 0;
    if (first) softset->nseted->add(name);
    show_info(k.message + name);
    add_xp(first ? k.first_xp : k.again_xp);
    return;
  }
}

uint32_t Ttarv::count_program_copies(const std::string& name) {
  uint32_t copies = 0;
  for (const platform::ListBox* list : {softset->nseted, softset->seted, games->games})
    for (const std::string& line : list->items())
      if (line == name) ++copies;
  write_log("Определение можно ли купить программу...");
  return copies;
}

// The caption is the copy that counts. Example: caption 10 with n 4 writes 6; n 11 leaves 10 and
// tells the player.
bool Ttarv::rem_space(uint32_t n) {
  DiskSpace = static_cast<uint32_t>(platform::str_to_int(comp->_disk->caption()));
  const bool fits = n <= DiskSpace;
  if (fits) {
    DiskSpace -= n;
    comp->_disk->set_caption(std::to_string(DiskSpace));
  } else {
    show_info("Недостаточно свободного места на диске!");
  }
  write_log("rem_space()");
  return fits;
}

void Ttarv::add_space(uint32_t n) {
  // Example: free 90 with n 5 gives 95; free 98 with n 5 fails 5 < 2 and gives 100; a caption
  // above 100 also comes back as 100.
  DiskSpace = static_cast<uint32_t>(platform::str_to_int(comp->_disk->caption()));
  // Never above a whole disk, and no wrap on a large n.
  DiskSpace = n < kFullDisk - std::min(DiskSpace, kFullDisk) ? DiskSpace + n : kFullDisk;
  comp->_disk->set_caption(std::to_string(DiskSpace));
  write_log("add_space()");
}

// Writes n unclamped, keeping DiskSpace and the caption equal.
void Ttarv::set_space(uint32_t n) {
  DiskSpace = n;
  comp->_disk->set_caption(std::to_string(DiskSpace));
  write_log("set_space()");
}
