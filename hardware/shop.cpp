/*
 * Describes all ten computer-shop departments as Department tables and defines their global window
 * pointers. Each table comes from department(), which combines the Shape shared by one kind of
 * device with the department's name, title, per-slot caption places and slots. The tables are
 * built during static initialisation, before any code in main can read them. The pointers start
 * null, and nothing here assigns them.
 */
#include "hardware/shop.h"

#include <utility>
#include <vector>

Department* mbshop = nullptr;
Department* mbshop2 = nullptr;
Department* prshop = nullptr;
Department* prshop2 = nullptr;
Department* rshop = nullptr;
Department* vshop = nullptr;
Department* vshop2 = nullptr;
Department* hshop = nullptr;
Department* mdshop = nullptr;
Department* mnshop = nullptr;

namespace {

// What the departments of one kind of device share: the window's size, the
// column of buttons, the prefix of the slots' names. The two platforms of a
// kind are one shape with their own titles and catalogues.
struct Shape {
  // close_left is the cross's place; the 289-wide windows put it at 272, 17 from the right edge,
  // and the 337-wide processor windows at 322.
  int width, height, image_left, close_left;
  const char* prefix;
  // Stored in the table's goods, so each of these departments sells devices.
  DeviceKind kind;
};
// Boards and monitors share every size but the height (189 against 193) and differ in prefix.
constexpr Shape kBoards{
    .width = 289, .height = 189, .image_left = 8, .close_left = 272, .prefix = "mb", .kind = DeviceKind::Mboard};
constexpr Shape kProcessors{
    .width = 337, .height = 264, .image_left = 32, .close_left = 322, .prefix = "pr", .kind = DeviceKind::Processor};
constexpr Shape kMemory{
    .width = 289, .height = 236, .image_left = 8, .close_left = 272, .prefix = "r", .kind = DeviceKind::Ram};
constexpr Shape kCards{
    .width = 289, .height = 236, .image_left = 8, .close_left = 272, .prefix = "v", .kind = DeviceKind::Video};
constexpr Shape kDisks{
    .width = 289, .height = 236, .image_left = 8, .close_left = 272, .prefix = "h", .kind = DeviceKind::Hdd};
// Modems and monitors both use prefix "m", so their windows hold controls with the same names.
constexpr Shape kModems{
    .width = 306, .height = 152, .image_left = 16, .close_left = 288, .prefix = "m", .kind = DeviceKind::Modem};
constexpr Shape kMonitors{
    .width = 289, .height = 193, .image_left = 8, .close_left = 272, .prefix = "m", .kind = DeviceKind::Monitor};

// A caption's left edge and width, slot by slot: each department's captions
// sit a little differently over the same buttons.
struct Caption {
  // Most departments end their captions at 281 (16 + 265, 13 + 268); the processors end theirs at
  // 305 (36 + 269).
  int left, width;
};

// Takes the slots by value and writes the caption places into the copy before moving it into the
// table. The fields it leaves out, such as first_top, button_width and caption_drop, keep the
// Table's defaults.
Department::Table department(const char* name, const char* title, const Shape& shape,
                             const std::vector<Caption>& captions, std::vector<Department::Slot> slots,
                             const char* title_name = "top") {
  // Pairs captions with slots by index up to the shorter list. A slot without a caption keeps 0
  // and 0, so its caption spans its button; extra captions are ignored.
  for (size_t i = 0; i < slots.size() && i < captions.size(); ++i) {
    slots[i].caption_left = captions[i].left;
    slots[i].caption_width = captions[i].width;
  }
  // Every department gets the "farm" pictures and black captions; only the title's name can
  // differ.
  return {.name = name,
          .title = title,
          .title_name = title_name,
          .width = shape.width,
          .height = shape.height,
          .image_left = shape.image_left,
          .prefix = shape.prefix,
          .stem = "farm",
          .caption_color = platform::clBlack,
          .goods = shape.kind,
          .slots = std::move(slots),
          .close_left = shape.close_left};
}

}  // namespace

// Each department: its captions' places, then each slot: the catalogue's name
// and price fields, and whether it waits for the release calendar.
const Department::Table kMbshop =
    department("mbshop", "Отдел материнских плат Intel", kBoards, {{16, 265}, {17, 264}, {16, 265}},
               {
                   {&Ttarv::Mb1i, &Ttarv::Mb1ic, false},
                   {&Ttarv::Mb2i, &Ttarv::Mb2ic, false},
                   {&Ttarv::Mb3i, &Ttarv::Mb3ic, true},
               });
// The second board's caption starts at 15 and spans 266, ending at 281 like the first's 16 + 265.
const Department::Table kMbshop2 =
    department("mbshop2", "Отдел материнских плат AMD", kBoards, {{16, 265}, {15, 266}, {16, 265}},
               {
                   {&Ttarv::Mb1a, &Ttarv::Mb1ac, false},
                   {&Ttarv::Mb2a, &Ttarv::Mb2ac, true},
                   {&Ttarv::Mb3a, &Ttarv::Mb3ac, true},
               });
// The fourth processor's caption is narrower: 42 + 258 ends at 300, against 305 for the others.
const Department::Table kPrshop =
    department("prshop", "Отдел процессоров AMD", kProcessors, {{36, 269}, {36, 269}, {36, 269}, {42, 258}},
               {
                   {&Ttarv::Pr1a, &Ttarv::Pr1ac, false},
                   {&Ttarv::Pr2a, &Ttarv::Pr2ac, false},
                   {&Ttarv::Pr3a, &Ttarv::Pr3ac, true},
                   {&Ttarv::Pr4a, &Ttarv::Pr4ac, true},
               });
// Intel's first processor starts at 42 and the rest at 40; each ends at 305.
const Department::Table kPrshop2 =
    department("prshop2", "Отдел процессоров Intel", kProcessors, {{42, 263}, {40, 265}, {40, 265}, {40, 265}},
               {
                   {&Ttarv::Pr1i, &Ttarv::Pr1ic, false},
                   {&Ttarv::Pr2i, &Ttarv::Pr2ic, false},
                   {&Ttarv::Pr3i, &Ttarv::Pr3ic, true},
                   {&Ttarv::Pr4i, &Ttarv::Pr4ic, true},
               });
// Memory captions start between 13 and 18 but all end at 281.
const Department::Table kRshop =
    department("rshop", "Отдел оперативной памяти", kMemory, {{18, 263}, {13, 268}, {16, 265}, {16, 265}},
               {
                   {&Ttarv::Ram1, &Ttarv::Ram1c, false},
                   {&Ttarv::Ram2, &Ttarv::Ram2c, false},
                   {&Ttarv::Ram3, &Ttarv::Ram3c, false},
                   {&Ttarv::Ram4, &Ttarv::Ram4c, true},
               });
// The third card's caption ends at 18 + 255 = 273, short of the others' 281.
const Department::Table kVshop =
    department("vshop", "Отдел видео карт NVidia", kCards, {{19, 262}, {16, 265}, {18, 255}, {16, 265}},
               {
                   {&Ttarv::Vid1g, &Ttarv::Vid1gc, false},
                   {&Ttarv::Vid2g, &Ttarv::Vid2gc, false},
                   {&Ttarv::Vid3g, &Ttarv::Vid3gc, true},
                   {&Ttarv::Vid4g, &Ttarv::Vid4gc, true},
               });
// ATI captions mostly start at 12, with width 269 reaching 281.
const Department::Table kVshop2 =
    department("vshop2", "Отдел видео карт ATI", kCards, {{12, 269}, {12, 269}, {16, 265}, {12, 269}},
               {
                   {&Ttarv::Vid1a, &Ttarv::Vid1ac, false},
                   {&Ttarv::Vid2a, &Ttarv::Vid2ac, false},
                   {&Ttarv::Vid3a, &Ttarv::Vid3ac, true},
                   {&Ttarv::Vid4a, &Ttarv::Vid4ac, true},
               });
// Its title label keeps the name it has always had.
const Department::Table kHshop =
    department("hshop", "Отдел винчестеров SATA-II", kDisks, {{16, 265}, {18, 263}, {16, 265}, {16, 265}},
               {
                   {&Ttarv::Hdd1, &Ttarv::Hdd1c, false},
                   {&Ttarv::Hdd2, &Ttarv::Hdd2c, false},
                   {&Ttarv::Hdd3, &Ttarv::Hdd3c, false},
                   {&Ttarv::Hdd4, &Ttarv::Hdd4c, true},
               },
               "Label1");
// The modem captions share a left of 24 but end at 281 and 289.
const Department::Table kMdshop = department("mdshop", "Отдел модемов", kModems, {{24, 257}, {24, 265}},
                                             {
                                                 {&Ttarv::Mod1, &Ttarv::Mod1c, false},
                                                 {&Ttarv::Mod2, &Ttarv::Mod2c, true},
                                             });
// Only the first monitor is on sale at once; the second's caption is 14 + 267 = 281.
const Department::Table kMnshop =
    department("mnshop", "Отдел мониторов LCD", kMonitors, {{16, 265}, {14, 267}, {16, 265}},
               {
                   {&Ttarv::Mon1, &Ttarv::Mon1c, false},
                   {&Ttarv::Mon2, &Ttarv::Mon2c, true},
                   {&Ttarv::Mon3, &Ttarv::Mon3c, true},
               });
