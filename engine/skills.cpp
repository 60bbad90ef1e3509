// The basic skills' arithmetic: steps paint the skills window themselves and
// keep its working copies; sub-points turn into steps.
#include <cstdint>
#include <limits>

#include "career/skill.h"
#include "engine/class.h"
#include "platform/text.h"

namespace {

// One basic skill's fields in the game state, and its log lines.
struct SkillFields {
  BasicSkill row;
  uint32_t Ttarv::*level;
  uint32_t Ttarv::*bar;
  uint32_t Ttarv::*sub;
  uint32_t Ttarv::*cap;
  const char* step_log;
  const char* sub_log;
};

constexpr SkillFields kCpp{kCppSkill,
                           &Ttarv::Cpplev,
                           &Ttarv::Cppbar,
                           &Ttarv::Oncpp,
                           &Ttarv::Maxcpp,
                           "Добавление навыка по С++...",
                           "Добавление поднавыка по С++..."};
constexpr SkillFields kPas{kPasSkill,
                           &Ttarv::Paslev,
                           &Ttarv::Pasbar,
                           &Ttarv::Onpas,
                           &Ttarv::Maxpas,
                           "Добавление навыка по паскалю...",
                           "Добавление поднавыка по Паскалю..."};
constexpr SkillFields kPhp{kPhpSkill,
                           &Ttarv::Phplev,
                           &Ttarv::Phpbar,
                           &Ttarv::Onphp,
                           &Ttarv::Maxphp,
                           "Добавление навыка по РНР...",
                           "Добавление навыка по РНР..."};
constexpr SkillFields kUm{kUmSkill,
                          &Ttarv::Umlev,
                          &Ttarv::Umbar,
                          &Ttarv::Onum,
                          &Ttarv::Maxum,
                          "Добавление навыка по образованию...",
                          "Добавление навыка по образованию..."};

constexpr uint32_t kFullBar = 10;
constexpr uint32_t kStepXp = 15;

void step(Ttarv& state, const SkillFields& skill) {
  Tskills::Row& row = skills->rows[skill.row];
  const int32_t level = platform::str_to_int(row.level->caption());
  const uint32_t bar = ++row.work_bar;
  // Counted since start-up; wraps rather than overflowing.
  if (skill.row == kUmSkill) skills->umAdded = static_cast<int32_t>(static_cast<uint32_t>(skills->umAdded) + 1);
  if (bar <= kFullBar) {
    skills->paint(row, bar);
  } else if (bar == kFullBar + 1) {
    skills->paint(row, 0);
    row.work_bar = 0;
    // A level never steps past the largest number its caption can hold.
    if (static_cast<uint32_t>(level) < state.*skill.cap && level < std::numeric_limits<int32_t>::max())
      row.level->set_caption(platform::int_to_str(level + 1));
  }
  state.add_xp(kStepXp);
  state.write_log(skill.step_log);
  state.*skill.level = static_cast<uint32_t>(platform::str_to_int(row.level->caption()));
  state.*skill.bar = row.work_bar;
}

// At most one step a call; whatever is left above Max waits for the next.
void add_sub(Ttarv& state, const SkillFields& skill, uint32_t n) {
  uint32_t& sub = state.*skill.sub;
  sub += n;
  if (sub > state.Max) {
    sub -= state.Max;
    step(state, skill);
  } else if (sub == state.Max) {
    sub = 0;
    step(state, skill);
  }
  state.write_log(skill.sub_log);
}

}  // namespace

void Ttarv::add_to_cpp() { step(*this, kCpp); }
void Ttarv::add_to_pas() { step(*this, kPas); }
void Ttarv::add_to_php() { step(*this, kPhp); }
void Ttarv::add_to_um() { step(*this, kUm); }
void Ttarv::add_sub_to_cpp(uint32_t n) { add_sub(*this, kCpp, n); }
void Ttarv::add_sub_to_pas(uint32_t n) { add_sub(*this, kPas, n); }
void Ttarv::add_sub_to_php(uint32_t n) { add_sub(*this, kPhp, n); }
void Ttarv::add_sub_to_um(uint32_t n) { add_sub(*this, kUm, n); }
