/*
 * Builds the basic-skills window from kLayout: four rows, each with a caption, ten segment images,
 * a level label, a sub-points label, a step button and a "+" button. The tables of member pointers
 * map row index r to the Ttarv fields, so each loop reads the game state by row. FormCreate loads
 * the hidden y and n segment pictures and paints every bar empty. It also seeds work_bar from the
 * state, zeroes umAdded and writes the levels. Each show rewrites the sub-points and then calls
 * show_skills to repaint the bars and levels.
 */
#include "career/skill.h"

#include <string>

#include "engine/class.h"
#include "engine/live.h"
#include "platform/text.h"
#include "screen/gamer.h"

Tskills* skills = nullptr;

namespace {

// Where each row stands and what it is called.
struct RowLayout {
  const char* caption_name;
  const char* caption;
  const char* segment_stem;  // segments are <stem>1 .. <stem>10
  const char* level_name;
  const char* level_hint;
  const char* sub_name;
  const char* step_caption;
  int top;  // of the segments; the level stands 32 above, the sub-points 16 above
};
// One index r walks this table, the rows and the three field tables, so all of them must keep the
// BasicSkill order.
constexpr RowLayout kLayout[] = {
    {"ll", "Программирование на С++:", "c", "cpp", "Показывает уровень программирования на С++", "onc", "add_to_cpp",
     56},
    {"lll", "Программирование на Pascal:", "p", "pas", "Показывает уровень программирования на Паскале", "onpas",
     "add_to_pas", 120},
    {"llll", "Программирование на РНР:", "php", "php", "Показывает уровень программирования на РНР", "onp",
     "add_to_php", 184},
    {"lllll", "Образование:", "um", "um", "Показывает уровень образования", "onum", "add_to_um", 248},
};

constexpr int kSegmentLeft = 232;
constexpr int kSegmentStep = 20;
constexpr platform::Bounds kSegment{0, 0, 19, 17};

// The state's fields of each row, in the window's order.
uint32_t Ttarv::*const kLevels[] = {&Ttarv::Cpplev, &Ttarv::Paslev, &Ttarv::Phplev, &Ttarv::Umlev};
// Each table is read as tarv->*table[r], so row r always reads the same skill's level, bar and
// sub-points.
uint32_t Ttarv::*const kBars[] = {&Ttarv::Cppbar, &Ttarv::Pasbar, &Ttarv::Phpbar, &Ttarv::Umbar};
uint32_t Ttarv::*const kSubs[] = {&Ttarv::Oncpp, &Ttarv::Onpas, &Ttarv::Onphp, &Ttarv::Onum};

// Each "+" click adds three sub-points to its skill.
constexpr uint32_t kPlusSubPoints = 3;

}  // namespace

Tskills::Tskills() : ui::Window("skills", 439, 300) {
  top = add_title("Навыки");
  close = add_cross(ui::Cross::Latin, back_to([] { return person; }));
  close->set_left(424);
  // y and n are never shown themselves; they serve only as the pictures that each segment copies.
  y = add<platform::Image>("y", platform::Bounds{24, 272, 19, 17});
  n = add<platform::Image>("n", platform::Bounds{48, 272, 19, 17});
  y->set_visible(false);
  n->set_visible(false);
  for (size_t r = 0; r < rows.size(); ++r) {
    const RowLayout& l = kLayout[r];
    Row& row = rows[r];
    row.caption = add<platform::Label>(l.caption_name, platform::Bounds{16, l.top, 0, 0}, l.caption);
    ui::make_drag_handle(*row.caption);
    for (size_t i = 0; i < row.segments.size(); ++i) {
      // Segment left is 232 + 20 * i, so segment 1 sits at 232 and segment 10 at 412. The 19-pixel
      // width leaves a 1-pixel gap.
      const int left = kSegmentLeft + kSegmentStep * static_cast<int>(i);
      row.segments[i] = add<platform::Image>(std::string(l.segment_stem) + std::to_string(i + 1),
                                             platform::Bounds{left, l.top, kSegment.width, kSegment.height});
    }
    // For the first row, with top 56, the level stands at 24, the sub-points at 40 and both
    // buttons at 32.
    row.level = add<platform::Label>(l.level_name, platform::Bounds{324, l.top - 32, 0, 0}, "0");
    row.level->set_font(platform::Font{"Verdana", 24, true, platform::clWhite});
    row.level->set_hint(l.level_hint);
    row.sub = add<platform::Label>(l.sub_name, platform::Bounds{408, l.top - 16, 0, 0}, "0");
    row.sub->set_font(platform::Font{"Verdana", 11, false, platform::clWhite});
  }
  // Buttons take the focus in creation order: the four steps, then the four "+".
  for (size_t r = 0; r < rows.size(); ++r)
    rows[r].step = add<platform::Button>("Button" + std::to_string(r + 1),
                                         platform::Bounds{32, kLayout[r].top - 24, 75, 25}, kLayout[r].step_caption);
  // The "+" buttons are named Button5 to Button8, after the four step buttons.
  for (size_t r = 0; r < rows.size(); ++r)
    rows[r].plus = add<platform::Button>("Button" + std::to_string(r + 5),
                                         platform::Bounds{112, kLayout[r].top - 24, 25, 25}, "+");
  // The buttons work the skills by hand, without a click sound.
  rows[kCppSkill].step->on_click = [] { tarv->add_to_cpp(); };
  rows[kPasSkill].step->on_click = [] { tarv->add_to_pas(); };
  rows[kPhpSkill].step->on_click = [] { tarv->add_to_php(); };
  rows[kUmSkill].step->on_click = [] { tarv->add_to_um(); };
  // This helper binds row s's "+" to the given Ttarv member function and then refreshes that row's
  // label from kSubs[s], the field that was just raised.
  const auto plus = [this](BasicSkill s, void (Ttarv::*add_sub)(uint32_t)) {
    rows[s].plus->on_click = [this, s, add_sub] {
      (tarv->*add_sub)(kPlusSubPoints);
      live::write(*rows[s].sub, tarv->*kSubs[s]);
    };
  };
  plus(kCppSkill, &Ttarv::add_sub_to_cpp);
  plus(kPasSkill, &Ttarv::add_sub_to_pas);
  plus(kPhpSkill, &Ttarv::add_sub_to_php);
  plus(kUmSkill, &Ttarv::add_sub_to_um);
  on_show = [this] { FormShow(); };
}

void Tskills::FormCreate() {
  set_double_buffered(true);
  for (Row& row : rows) {
    for (platform::Image* segment : row.segments) ui::make_drag_handle(*segment);
    ui::make_drag_handle(*row.level);
  }
  // work_bar is copied from the state only here, so later shows do not reset it.
  for (size_t r = 0; r < rows.size(); ++r) rows[r].work_bar = tarv->*kBars[r];
  // umAdded counts from zero at creation, so the study-level and job thresholds count only steps
  // made since start-up.
  umAdded = 0;
  for (size_t r = 0; r < rows.size(); ++r)
    rows[r].level->set_caption(platform::int_to_str(static_cast<int32_t>(tarv->*kLevels[r])));
  y->load(tarv->images_dir + "seg_y.bmp");
  n->load(tarv->images_dir + "seg_n.bmp");
  // Every segment starts empty until the first show_skills repaints the bars.
  for (Row& row : rows)
    for (platform::Image* segment : row.segments) segment->copy_from(*n);
}

void Tskills::FormShow() {
  // The sub-point labels are rewritten only here and by the "+" buttons.
  for (size_t r = 0; r < rows.size(); ++r) live::write(*rows[r].sub, tarv->*kSubs[r]);
  show_skills();
}

void Tskills::show_skills() {
  for (size_t r = 0; r < rows.size(); ++r) {
    const uint32_t bar = tarv->*kBars[r];
    // The bar is unsigned, so only 0 to 10 are painted. A value of 11 or more keeps whatever
    // picture the row had.
    if (bar <= rows[r].segments.size()) paint(rows[r], bar);
  }
  for (size_t r = 0; r < rows.size(); ++r)
    rows[r].level->set_caption(platform::int_to_str(static_cast<int32_t>(tarv->*kLevels[r])));
}

void Tskills::paint(Row& row, uint32_t filled) {
  // With filled = 3, segments 0 to 2 copy y and segments 3 to 9 copy n; with filled = 10, every
  // segment copies y.
  for (size_t i = 0; i < row.segments.size(); ++i) row.segments[i]->copy_from(i < filled ? *y : *n);
}
