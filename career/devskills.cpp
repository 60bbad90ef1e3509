#include "career/devskills.h"

#include <iterator>
#include <string>
#include <string_view>

#include "engine/class.h"
#include "engine/data_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/text.h"
#include "screen/gamer.h"

TdevSkill* devSkill = nullptr;

namespace {

// One row: its keys and actions (by stem), and its controls.
struct RowLayout {
  const char* stem;  // skill.pc's keys are <stem>c, <stem>lev, <stem>bar, <stem>a
  bool count_key;    // the ai row has none; its count starts at 0
  const char* caption;
  const char* segment_stem;  // segments are <stem>1 .. <stem>10
  const char* lev_name;
  const char* ex_name;
  int step_button;  // "+" is Button<n>
  int ex_button;    // "+ ex" is Button<n>
  void (Ttarv::*step)();
  void (Ttarv::*add_ex)(int32_t);
};

constexpr RowLayout kRowLayouts[] = {
    {"win32", true, "Разработка win32:", "w", "wlev", "wex", 1, 2, &Ttarv::add_to_win32, &Ttarv::add_ex_to_win32},
    {"file", true, "Работа с файлами:", "f", "flev", "fex", 3, 14, &Ttarv::add_to_file, &Ttarv::add_ex_to_file},
    {"db", true, "Работа с базами данных:", "db", "dblev", "dbex", 4, 15, &Ttarv::add_to_db, &Ttarv::add_ex_to_db},
    {"api", true, "Работа с WinAPI:", "api", "apilev", "apiex", 5, 16, &Ttarv::add_to_api, &Ttarv::add_ex_to_api},
    {"vcl", true, "Навык визуального дизайна:", "des", "deslev", "vclex", 6, 17, &Ttarv::add_to_vcl,
     &Ttarv::add_ex_to_vcl},
    {"test", true, "Отладка и тестирование:", "test", "testlev", "testex", 7, 18, &Ttarv::add_to_test,
     &Ttarv::add_ex_to_test},
    {"debug", true, "Навык оптимизации:", "debug", "debuglev", "debugex", 8, 19, &Ttarv::add_to_debug,
     &Ttarv::add_ex_to_debug},
    {"gr", true, "Работа с графикой:", "gr", "grlev", "grex", 9, 20, &Ttarv::add_to_gr, &Ttarv::add_ex_to_gr},
    {"mus", true, "Работа с музыкой и звуком:", "mus", "muslev", "musex", 10, 21, &Ttarv::add_to_mus,
     &Ttarv::add_ex_to_mus},
    {"ai", false, "Разработка ИИ:", "ai", "ailev", "aiex", 11, 22, &Ttarv::add_to_ai, &Ttarv::add_ex_to_ai},
    {"dev", true, "Работа с оборудованием:", "dev", "devlev", "devex", 12, 23, &Ttarv::add_to_dev,
     &Ttarv::add_ex_to_dev},
    {"bas", true, "Базовый навык тарвена:", "b", "blev", "basex", 13, 24, &Ttarv::add_to_bas, &Ttarv::add_ex_to_bas},
};
static_assert(std::size(kRowLayouts) == TdevSkill::kRows);

consteval size_t row_of(std::string_view stem) {
  for (size_t r = 0; r < std::size(kRowLayouts); ++r)
    if (std::string_view(kRowLayouts[r].stem) == stem) return r;
  throw "no advanced skill with this stem";
}

// skill.pc's keys, read field by field and row by row in this order.
struct FieldKeys {
  const char* suffix;
  std::array<int32_t, TdevSkill::kRows> TdevSkill::*values;
};
constexpr FieldKeys kFields[] = {
    {"c", &TdevSkill::count},
    {"lev", &TdevSkill::level},
    {"bar", &TdevSkill::bar},
    {"a", &TdevSkill::ex},
};

constexpr uint32_t kStepXp = 5;
constexpr int32_t kPlusEx = 3;
// The same line for every row.
constexpr char kStepLog[] = "Добавление навыка по win32...";

// The values are signed, the file may hold any of them: sums wrap.
int32_t wrapping_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t wrapping_sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Layout: a title of 16, then rows 40 apart. Within a row the level and the
// experience stand over the bar; the caption sits beside it on the left.
constexpr int kFirstRow = 28;
constexpr int kRowStep = 40;
constexpr int kBarTop = 18;
constexpr int kSegmentLeft = 186;
constexpr int kSegmentStep = 20;
constexpr int kSegmentWidth = 19;
constexpr int kSegmentHeight = 17;
constexpr int kButtonLeft = 392;
constexpr int kButtonWidth = 42;
constexpr int kButtonHeight = 18;
constexpr platform::Color kSilver = 0xC0C0C0;
constexpr platform::Color kRuleColor = 0x502818;  // a dim navy

}  // namespace

// Each action finds its row in the table by its own stem.
#define TARVEN_DEV_SKILL_ACTIONS(stem)                                   \
  void Ttarv::add_to_##stem() { devSkill->add_dev_step(row_of(#stem)); } \
  void Ttarv::add_ex_to_##stem(int32_t n) { devSkill->add_ex(row_of(#stem), n); }
TARVEN_DEV_SKILL_ACTIONS(win32)
TARVEN_DEV_SKILL_ACTIONS(file)
TARVEN_DEV_SKILL_ACTIONS(db)
TARVEN_DEV_SKILL_ACTIONS(api)
TARVEN_DEV_SKILL_ACTIONS(vcl)
TARVEN_DEV_SKILL_ACTIONS(test)
TARVEN_DEV_SKILL_ACTIONS(debug)
TARVEN_DEV_SKILL_ACTIONS(gr)
TARVEN_DEV_SKILL_ACTIONS(mus)
TARVEN_DEV_SKILL_ACTIONS(ai)
TARVEN_DEV_SKILL_ACTIONS(dev)
TARVEN_DEV_SKILL_ACTIONS(bas)
#undef TARVEN_DEV_SKILL_ACTIONS

TdevSkill::TdevSkill() : ui::Window("devSkill", 440, 525) {
  top = add_title("Продвинутые навыки");
  close = add_cross(ui::Cross::Latin, back_to([] { return person; }));
  y = add<platform::Image>("y", platform::Bounds{8, 500, kSegmentWidth, kSegmentHeight});
  n = add<platform::Image>("n", platform::Bounds{32, 500, kSegmentWidth, kSegmentHeight});
  y->set_visible(false);
  n->set_visible(false);
  const platform::Font caption_font{"Verdana", 11, false, platform::clWhite};
  for (size_t r = 0; r < kRows; ++r) {
    const RowLayout& layout = kRowLayouts[r];
    Row& row = rows[r];
    const int row_top = kFirstRow + kRowStep * static_cast<int>(r);
    const int bar_top = row_top + kBarTop;
    row.caption =
        add<platform::Label>("Label" + std::to_string(r + 1), platform::Bounds{10, bar_top + 1, 0, 0}, layout.caption);
    row.caption->set_font(caption_font);
    for (size_t i = 0; i < kSegments; ++i) {
      const int left = kSegmentLeft + kSegmentStep * static_cast<int>(i);
      row.segments[i] = add<platform::Image>(std::string(layout.segment_stem) + std::to_string(i + 1),
                                             platform::Bounds{left, bar_top, kSegmentWidth, kSegmentHeight});
    }
    row.lev = add<platform::Label>(layout.lev_name, platform::Bounds{kSegmentLeft, row_top, 0, 0}, "0");
    row.lev->set_font(platform::Font{"Verdana", 11, true, platform::clWhite});
    row.lev->set_hint("Уровень навыка");
    const int ex_left = kSegmentLeft + kSegmentStep * 5;
    row.ex = add<platform::Label>(layout.ex_name, platform::Bounds{ex_left, row_top, kSegmentStep * 5 - 1, 15}, "0");
    row.ex->set_auto_size(false);
    row.ex->set_alignment(platform::Alignment::Right);
    row.ex->set_font(platform::Font{"Verdana", 11, false, kSilver});
    row.ex->set_hint("Очки опыта до следующего деления");
    row.plus_ex = add<platform::Button>("Button" + std::to_string(layout.ex_button),
                                        platform::Bounds{kButtonLeft, row_top, kButtonWidth, kButtonHeight}, "+ ex");
    row.step = add<platform::Button>("Button" + std::to_string(layout.step_button),
                                     platform::Bounds{kButtonLeft, bar_top, kButtonWidth, kButtonHeight}, "+");
    // A faint rule under each row but the last keeps a row's numbers with its bar.
    if (r + 1 < kRows) {
      auto* rule = add<platform::Label>("rule" + std::to_string(r + 1),
                                        platform::Bounds{8, row_top + kRowStep - 3, width() - 16, 1});
      rule->set_auto_size(false);
      rule->set_color(kRuleColor);
      ui::make_drag_handle(*rule);
    }
    // The buttons work the skills without a click sound.
    row.step->on_click = [step = layout.step] { (tarv->*step)(); };
    row.plus_ex->on_click = [add_ex = layout.add_ex] { (tarv->*add_ex)(kPlusEx); };
  }
  on_show = [this] { FormShow(); };
}

void TdevSkill::FormCreate() {
  // Dragging first: it works whatever the loading below makes of skill.pc.
  set_double_buffered(true);
  for (Row& row : rows) {
    ui::make_drag_handle(*row.caption);
    ui::make_drag_handle(*row.lev);
    for (platform::Image* segment : row.segments) ui::make_drag_handle(*segment);
  }
  y->load(tarv->images_dir + "seg_y.bmp");
  n->load(tarv->images_dir + "seg_n.bmp");
  for (Row& row : rows)
    for (platform::Image* segment : row.segments) segment->copy_from(*n);
  load_skills();
}

// Read like config.pc: unscrambled in memory, with a plain copy in the system
// folder that is deleted after. The first missing or bad key stops the
// reading and leaves the copy behind; what follows it stays 0.
void TdevSkill::load_skills() {
  // Asked again rather than taken from the state: a refused folder leaves the
  // state's path empty, and the copy must never land anywhere else. Trouble
  // the state's load met there first has been told already.
  std::string copy_path;
  try {
    copy_path = platform::system_folder() + "/skill.pc";
  } catch (const platform::Error& e) {
    tarv->tell_folder_trouble(e.what());
  }
  const DataFile data(tarv->program_dir + "skill.pc", copy_path, "Skills");
  if (!data.copy_error().empty()) tarv->tell_folder_trouble(data.copy_error());
  for (const FieldKeys& field : kFields) {
    for (size_t r = 0; r < kRows; ++r) {
      if (field.values == &TdevSkill::count && !kRowLayouts[r].count_key) continue;
      (this->*field.values)[r] = data.int_value(std::string(kRowLayouts[r].stem) + field.suffix);
    }
  }
  data.remove();
}

void TdevSkill::FormShow() {
  for (size_t r = 0; r < kRows; ++r) {
    paint(r);
    rows[r].lev->set_caption(platform::int_to_str(level[r]));
    rows[r].ex->set_caption(platform::int_to_str(ex[r]));
  }
}

void TdevSkill::paint(size_t r) {
  // Unsigned, so that a negative bar is out of range too.
  const uint32_t filled = static_cast<uint32_t>(bar[r]);
  if (filled > kSegments) return;
  for (size_t i = 0; i < kSegments; ++i) rows[r].segments[i]->copy_from(i < filled ? *y : *n);
}

void TdevSkill::add_dev_step(size_t r) {
  bar[r] = wrapping_add(bar[r], 1);
  count[r] = wrapping_add(count[r], 1);
  if (static_cast<uint32_t>(bar[r]) == kSegments + 1) {
    bar[r] = 0;
    paint(r);
    // Bmax1 is at most the largest int32, so the level never passes it.
    if (level[r] < tarv->Bmax1) {
      ++level[r];
      rows[r].lev->set_caption(platform::int_to_str(level[r]));
    }
  } else {
    paint(r);
  }
  tarv->add_xp(kStepXp);
  tarv->write_log(kStepLog);
}

void TdevSkill::add_ex(size_t r, int32_t points) {
  int32_t& e = ex[r];
  e = wrapping_add(e, points);
  rows[r].ex->set_caption(platform::int_to_str(e));
  const int32_t cap = tarv->Bmax2;
  if (cap < e) {
    e = wrapping_sub(e, cap);
  } else if (e == cap) {
    e = 0;
  } else {
    return;
  }
  rows[r].ex->set_caption(platform::int_to_str(e));
  (tarv->*kRowLayouts[r].step)();
}
