/*
 * Builds the device-management window, with one tab for each kind of part. Each tab holds an
 * inventory list, insert and eject image buttons with captions, and "installed" labels. The
 * constructor lays the tabs out from the kPages and kRows tables, whose member pointers decide
 * which Tdevset fields receive each new control. Click handlers move part names between an
 * inventory list and the game state `tarv`, then call tarv->update_devices() so the value labels
 * show the slots again. The eject paths read those labels to learn which part to give back, so the
 * labels have to match `tarv` before any eject.
 */
#include "hardware/device.h"

#include <array>
#include <initializer_list>

#include "engine/class.h"
#include "hardware/computer.h"

// Null at start; nothing in this file assigns it.
Tdevset* devset = nullptr;

namespace {

// The marker for an empty slot: eject and rejectClick compare value labels' captions with it, and
// the board checks compare tarv->Mboard with it.
constexpr char kNone[] = "нет";
constexpr char kNoBoard[] = "Установите материнскую плату!";

// Places within a page's sheet.
constexpr platform::Bounds kList{8, 8, 297, 241};
// Offsets within a tab's sheet, turned into window places by on_sheet; the eject button sits 40
// below the insert button (16 to 56), with the same size.
constexpr platform::Bounds kGet{400, 16, 220, 30};
constexpr platform::Bounds kEject{400, 56, 220, 30};
// The buttons' captions: their tops, and their lefts unless a page has its own.
constexpr int kGetCaptionTop = 24;
// Each caption sits 8 below its button's top: 16 + 8 = 24 and 56 + 8 = 64.
constexpr int kEjectCaptionTop = 64;
// 72 in from the buttons' left edge of 400.
constexpr int kButtonCaptionLeft = 472;
// Installed row k has its top at 96 + 16k, so the four memory rows lie at 96, 112, 128 and 144.
constexpr int kRowTop = 96;
constexpr int kRowPitch = 16;
constexpr int kCaptionLeft = 312;
constexpr int kValueLeft = 384;
// Memory values start further right because their captions carry the "[n]" slot number.
constexpr int kRamValueLeft = 400;
// The installed rows' letter: small enough for "[1]Установлено:" to end
// before its value.
constexpr int kRowLetter = 9;

// One tab's description: each member pointer names the Tdevset field that receives the control
// created under the name beside it.
struct PageLayout {
  const char* caption;
  platform::ListBox* Tdevset::*list;
  const char* list_name;
  platform::Image* Tdevset::*get;
  platform::Label* Tdevset::*getl;
  const char* get_name;
  platform::Image* Tdevset::*out;
  platform::Label* Tdevset::*outl;
  const char* out_name;
  const char* get_caption;
  const char* out_caption;
  // Called both by the button and, for get_click, by a double click in the list.
  void (Tdevset::*get_click)();
  void (Tdevset::*out_click)();
  int get_caption_left = kButtonCaptionLeft;
  int out_caption_left = kButtonCaptionLeft;
};

using T = Tdevset;
// In the order of the tabs; the buttons' pictures load in this order too.
const std::array<PageLayout, 7> kPages = {{
    {"Процессоры", &T::plist, "plist", &T::pget, &T::pgetl, "pget", &T::peject, &T::pejectl, "peject", "Вставить",
     "Вытащить", &T::pgetClick, &T::pejectClick},
    {"ОЗУ", &T::rlist, "rlist", &T::rget, &T::rgetl, "rget", &T::reject, &T::rejectl, "reject", "Вставить", "Вытащить",
     &T::rgetClick, &T::rejectClick},
    {"Материнские платы", &T::mblist, "mblist", &T::mbget, &T::mbgetl, "mbget", &T::mbeject, &T::mbejectl, "mbeject",
     "Вставить", "Вытащить", &T::mbgetClick, &T::mbejectClick},
    {"Видео карты", &T::vlist, "vlist", &T::vget, &T::vgetl, "vget", &T::veject, &T::vejectl, "veject", "Вставить",
     "Вытащить", &T::vgetClick, &T::vejectClick},
    {"Винчестеры", &T::hlist, "hlist", &T::hget, &T::hgetl, "hget", &T::heject, &T::hejectl, "heject", "Вставить",
     "Вытащить", &T::hgetClick, &T::hejectClick},
    {"Модемы", &T::mdlist, "mdlist", &T::mdget, &T::mdgetl, "mdget", &T::mdeject, &T::mdejectl, "mdeject", "Вставить",
     "Вытащить", &T::mdgetClick, &T::mdejectClick},
    {"Мониторы", &T::mnlist, "mnlist", &T::mnget, &T::mngetl, "mnget", &T::mneject, &T::mnejectl, "mneject",
     "Установить", "Убрать", &T::mngetClick, &T::mnejectClick, 467, 482},
}};

// The "installed" rows: a caption and the value label beside it.
struct RowLayout {
  // page indexes kPages in tab order (0 processors to 6 monitors); row is multiplied by kRowPitch.
  int page;
  int row;
  platform::Label* Tdevset::*caption;
  const char* caption_name;
  const char* text;
  platform::Label* Tdevset::*value;
  const char* value_name;
  int value_left;
};
// One row for each single-slot tab and the board's tab, plus four for memory: ten in all.
const std::array<RowLayout, 10> kRows = {{
    {0, 0, &T::pnow1, "pnow1", "Установлено: ", &T::pnow, "pnow", kValueLeft},
    {1, 0, &T::rnow1, "rnow1", "[1]Установлено:", &T::r1now, "r1now", kRamValueLeft},
    {1, 1, &T::Label4, "Label4", "[2]Установлено:", &T::r2now, "r2now", kRamValueLeft},
    {1, 2, &T::Label5, "Label5", "[3]Установлено:", &T::r3now, "r3now", kRamValueLeft},
    {1, 3, &T::Label6, "Label6", "[4]Установлено:", &T::r4now, "r4now", kRamValueLeft},
    {2, 0, &T::mbnow1, "mbnow1", "Установлено:", &T::mbnow, "mbnow", kValueLeft},
    {3, 0, &T::vnow1, "vnow1", "Установлено:", &T::vnow, "vnow", kValueLeft},
    {4, 0, &T::Label1, "Label1", "Установлено:", &T::hnow, "hnow", kValueLeft},
    {5, 0, &T::Label2, "Label2", "Установлено:", &T::mdnow, "mdnow", kValueLeft},
    {6, 0, &T::Label3, "Label3", "Установлено:", &T::mnnow, "mnnow", kValueLeft},
}};

}  // namespace

// A kind with one slot: its field, value label, inventory and install action.
struct Tdevset::Single {
  // The slot in `tarv`; eject writes kNone into it.
  std::string Ttarv::*field;
  platform::Label* Tdevset::*shown;
  platform::ListBox* Tdevset::*list;
  bool needs_board;  // the processor's platform test lies in its install
  // Returns whether the part went in; the part leaves the inventory list only on true.
  bool (*install)(const std::string& name);
};

namespace {

// The processor's install gets the AMD and Intel fields as well, and does its own platform test.
const Tdevset::Single kProcessor{&Ttarv::Processor, &T::pnow, &T::plist, false, [](const std::string& name) {
                                   return tarv->set_processor(name, tarv->Amd, tarv->Intel);
                                 }};
const Tdevset::Single kVideo{&Ttarv::Video, &T::vnow, &T::vlist, true,
                             [](const std::string& name) { return tarv->set_video(name); }};
const Tdevset::Single kHdd{&Ttarv::Disk, &T::hnow, &T::hlist, true,
                           [](const std::string& name) { return tarv->set_hdd(name); }};
const Tdevset::Single kModem{&Ttarv::Modem, &T::mdnow, &T::mdlist, true,
                             [](const std::string& name) { return tarv->set_modem(name); }};
// The monitor needs no board, so it can be installed into an empty computer.
const Tdevset::Single kMonitor{&Ttarv::Monitor, &T::mnnow, &T::mnlist, false,
                               [](const std::string& name) { return tarv->set_monitor(name); }};

// Shifts a sheet-relative box by the sheet's origin and keeps its size; with a sheet at (12, 44),
// kGet becomes {412, 60, 220, 30}.
platform::Bounds on_sheet(const platform::PageControl& pages, platform::Bounds b) {
  const platform::Bounds sheet = pages.sheet();
  return {sheet.left + b.left, sheet.top + b.top, b.width, b.height};
}

}  // namespace

// The floor covers the whole 715 by 313 window and drags it.
Tdevset::Tdevset() : ui::Window("devset", 715, 313) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Управление устройствами");
  // The cross leads back to the `comp` window.
  close = add_cross(ui::Cross::Latin, back_to([] { return comp; }));
  lists = add<platform::PageControl>("lists", platform::Bounds{8, 24, 705, 289});
  ui::make_drag_handle(*lists);
  add_pages();
  // The background controls join buttons_ here; add_pages registers each list and row label the
  // same way.
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*fon);
  buttons_.idle_on_move(*top);
  buttons_.idle_on_move(*lists);
}

// For each tab in kPages order: create its controls, store each in its field through the layout's
// member pointer, then attach them to the tab.
void Tdevset::add_pages() {
  for (const PageLayout& layout : kPages) {
    const int page = lists->add_page(layout.caption);
    auto* list = this->*layout.list = add<platform::ListBox>(layout.list_name, on_sheet(*lists, kList));
    auto* get = this->*layout.get = add<platform::Image>(layout.get_name, on_sheet(*lists, kGet));
    auto* out = this->*layout.out = add<platform::Image>(layout.out_name, on_sheet(*lists, kEject));
    const platform::Bounds get_at = on_sheet(*lists, {layout.get_caption_left, kGetCaptionTop, 0, 0});
    const platform::Bounds out_at = on_sheet(*lists, {layout.out_caption_left, kEjectCaptionTop, 0, 0});
    // Caption names add "l" to the button's name, so "pget" gets "pgetl", matching the header's
    // fields.
    auto* getl = this->*layout.getl = ui::add_caption_at(*this, std::string(layout.get_name) + "l", *get, get_at.left,
                                                         get_at.top, layout.get_caption);
    auto* outl = this->*layout.outl = ui::add_caption_at(*this, std::string(layout.out_name) + "l", *out, out_at.left,
                                                         out_at.top, layout.out_caption);
    // Each lambda captures the member-function pointer by value, so every tab's buttons call their
    // own handlers.
    buttons_.add(get, "ctrl", {getl}, [this, click = layout.get_click] { (this->*click)(); });
    buttons_.add(out, "ctrl", {outl}, [this, click = layout.out_click] { (this->*click)(); });
    // A double click on a part inserts it, as the insert button does.
    list->on_dbl_click = [this, click = layout.get_click] {
      // The double click plays the click sound itself before running the insert handler.
      tarv->play_click();
      (this->*click)();
    };
    buttons_.idle_on_move(*list);
    // Once put on their page, these controls show only while their tab is selected.
    for (platform::Control* c : std::initializer_list<platform::Control*>{list, get, getl, out, outl})
      lists->put_on_page(page, *c);
  }
  // A copy of the window's font, cut down to kRowLetter, for every installed row.
  platform::Font small = font();
  small.height = kRowLetter;
  // Captures `small` and `this` by reference; it is used only inside add_pages, while both are
  // alive.
  auto row_label = [&](int page, int left, int row, const char* name, const char* text) {
    auto* label = add<platform::Label>(name, on_sheet(*lists, {left, kRowTop + row * kRowPitch, 0, 0}), text);
    label->set_font(small);
    ui::make_drag_handle(*label);
    buttons_.idle_on_move(*label);
    lists->put_on_page(page, *label);
    return label;
  };
  // For example, memory row 2 puts Label5 at (312, 96 + 2 × 16 = 128) and r3now at (400, 128),
  // showing "нет" until update_devices fills it.
  for (const RowLayout& layout : kRows) {
    this->*layout.caption = row_label(layout.page, kCaptionLeft, layout.row, layout.caption_name, layout.text);
    this->*layout.value = row_label(layout.page, layout.value_left, layout.row, layout.value_name, kNone);
    // Part names end within the sheet, cut if they must be.
    (this->*layout.value)->set_elide_width(lists->sheet().width - 8 - layout.value_left);
  }
  // The board's tab shows the platform one row below "Установлено:" (at 112) and starts as "-".
  ia = add<platform::Label>("ia", on_sheet(*lists, {kCaptionLeft, kRowTop + kRowPitch, 0, 0}), "-");
  ia->set_font(small);
  lists->put_on_page(2, *ia);
}

// The background picture loads after the labels are filled and the buttons reset.
void Tdevset::FormCreate() {
  // The labels first: a button picture that fails to load must not leave
  // them saying "нет" over the slots the data file filled.
  tarv->update_devices();
  buttons_.reset();
  fon->load(tarv->images_dir + "devset_fon.jpg");
}

namespace {

// The selected entry's text, or none.
bool selected(const platform::ListBox& list, std::string& text) {
  // A negative index means nothing is selected; on false, `text` is left untouched.
  if (list.item_index() < 0) return false;
  text = list.items()[list.item_index()];
  return true;
}

// The list then has no selection, so a second click installs nothing.
void delete_selected(platform::ListBox& list) { list.remove(list.item_index()); }

}  // namespace

// The old part goes back to the inventory first, so a click with nothing
// selected works as an eject.
void Tdevset::insert(const Single& slot) {
  // Nothing is ejected when the board is missing.
  if (slot.needs_board && tarv->Mboard == kNone) {
    tarv->show_info(kNoBoard);
    return;
  }
  // If the install then fails, the old part is already back in the list and the slot stays kNone.
  eject(slot);
  platform::ListBox& list = *(this->*slot.list);
  std::string name;
  if (selected(list, name) && slot.install(name)) delete_selected(list);
}

// The field is cleared first, but the label still shows the old part until update_devices runs, so
// the label must be read in between.
void Tdevset::eject(const Single& slot) {
  tarv->*slot.field = kNone;
  const std::string& part = (this->*slot.shown)->caption();
  // An empty slot gives nothing back, so ejecting twice adds no "нет" entries to the list.
  if (part != kNone) (this->*slot.list)->add(part);
  tarv->update_devices();
}

// The single-slot tabs only pick their Single record; memory and the board have their own handlers
// below.
void Tdevset::pgetClick() { insert(kProcessor); }
void Tdevset::pejectClick() { eject(kProcessor); }
void Tdevset::vgetClick() { insert(kVideo); }
void Tdevset::vejectClick() { eject(kVideo); }
void Tdevset::hgetClick() { insert(kHdd); }
void Tdevset::hejectClick() { eject(kHdd); }
void Tdevset::mdgetClick() { insert(kModem); }
void Tdevset::mdejectClick() { eject(kModem); }
void Tdevset::mngetClick() { insert(kMonitor); }
void Tdevset::mnejectClick() { eject(kMonitor); }

// Unlike insert, nothing is ejected first; the module leaves the list only if set_ram accepts it.
void Tdevset::rgetClick() {
  if (tarv->Mboard == kNone) {
    tarv->show_info(kNoBoard);
    return;
  }
  std::string name;
  if (selected(*rlist, name) && tarv->set_ram(name)) delete_selected(*rlist);
}

// One module a click, from the highest occupied slot down.
void Tdevset::rejectClick() {
  // Pairs a memory slot's value label with its field in `tarv`.
  struct Ram {
    platform::Label* Tdevset::*shown;
    std::string Ttarv::*field;
  };
  static const std::array<Ram, 4> kFromTop = {{
      {&T::r4now, &Ttarv::Ozu4},
      {&T::r3now, &Ttarv::Ozu3},
      {&T::r2now, &Ttarv::Ozu2},
      {&T::r1now, &Ttarv::Ozu1},
  }};
  // With slots 1 and 2 filled, r4now and r3now read "нет" and are skipped; r2now's part goes back
  // to the list and Ozu2 becomes kNone. With all empty, only the refresh runs.
  for (const Ram& ram : kFromTop) {
    const std::string part = (this->*ram.shown)->caption();
    if (part == kNone) continue;
    rlist->add(part);
    tarv->*ram.field = kNone;
    break;
  }
  tarv->update_devices();
}

// Everything comes out before the new board goes in.
void Tdevset::mbgetClick() {
  // With nothing selected the click returns before anything is removed, so the computer stays as
  // it was.
  std::string name;
  if (!selected(*mblist, name)) return;
  // Runs even if set_mboard then fails, in which case the computer is left without its parts.
  tarv->remove_devices();
  if (tarv->set_mboard(name)) delete_selected(*mblist);
}

// Ejecting the board empties the computer through the same call that a board change uses.
void Tdevset::mbejectClick() { tarv->remove_devices(); }
