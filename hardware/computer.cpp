/*
 * Builds the computer window: ten slot rows of caption and part value, three buttons to software
 * installation, device management and installed software, a free-disk readout toggle and a
 * developer-page link. The constructor lays out every control from kRows and fixed coordinates;
 * FormCreate then loads the images. Each showing enables the install button only when all required
 * parts are present, and the installed-software button only when the install window's installed
 * list has entries. The _disk caption doubles as the free-disk store that the disk-space routines
 * read and write.
 */
#include "hardware/computer.h"

#include <initializer_list>

#include "engine/class.h"
#include "hardware/device.h"
#include "platform/services.h"
#include "screen/play.h"
#include "software/setupedsoft.h"
#include "software/soft.h"

// Global window pointer, null until created; the disk-space routines read and write its _disk
// caption.
Tcomp* comp = nullptr;

// Row i sits at top 64 + 32·i, so the disk row, index 7, is at 288; value_left is where its value
// label starts.
const std::array<Tcomp::Row, 10> Tcomp::kRows = {{
    {"mbl", "Материнская плата:", "Показывает Вашу материнскую плату", "mboard", 160},
    {"prl", "Процессор:", "Показывает Ваш процессор", "proc", 104},
    {"raml", "[1]Оперативная память:", "Показывает Ваше ОЗУ", "ram1", 192},
    {"ram2l", "[2]Оперативная память: ", "", "ram2", 192},
    {"ram3l", "[3]Оперативная память:", "", "ram3", 192},
    {"ram4l", "[4]Оперативная память:", "", "ram4", 192},
    {"vil", "Видео карта:", "Показывает Вашу видео карту", "video", 112},
    {"harl", "Жесткий диск:", "Показывает Ваш винчестер", "disk", 128},
    {"modl", "Модем:", "Показывает Ваш модем", "modem", 72},
    {"monl", "Монитор:", "Показывает Ваш монитор", "monitor", 88},
}};

const char* const Tcomp::kSite = "https://tarven.example/";

namespace {
constexpr int kRowLeft = 16;
constexpr int kFirstRowTop = 64;
constexpr int kRowPitch = 32;
constexpr int kButtonLeft = 312;
// Part names end short of the buttons' column, cut if they must be.
constexpr int kValueRight = kButtonLeft - 8;
constexpr platform::Color kAqua = 0xFFFF00;
// Caption of an empty slot; complete() compares against this exact text.
const char* const kEmpty = "нет";

platform::Font small_font(platform::Color color, int height = 12) {
  return platform::Font{"Verdana", height, false, color};
}
}  // namespace

Tcomp::Tcomp() : ui::Window("comp", 542, 381) {
  // The background covers the window and, like the labels, acts as a drag handle, so the window
  // moves from almost anywhere.
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Мой компьютер");
  // The lambda reads the global menu when called, not when this window is built.
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
  auto heading = [this](const char* name, int left, int width, const char* text) {
    auto* panel = add<platform::Panel>(name, platform::Bounds{left, 24, width, 19}, text);
    panel->set_bevel(platform::Bevel::Sunken);
    panel->set_color(platform::clBlack);
    panel->set_font(font());
    ui::make_drag_handle(*panel);
    return panel;
  };
  details = heading("details", 8, 202, " Установленные устройства ");
  zag2l = heading("zag2l", 328, 196, " Управление компьютером ");

  for (size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    const int row_top = kFirstRowTop + kRowPitch * static_cast<int>(i);
    captions_[i] = add<platform::Label>(row.caption_name, platform::Bounds{kRowLeft, row_top, 0, 0}, row.caption);
    captions_[i]->set_hint(row.hint);
    values_[i] = add<platform::Label>(row.value_name, platform::Bounds{row.value_left, row_top, 0, 0}, kEmpty);
    // Value labels are cut at x 304: the motherboard value from 160 gets 144 pixels, and the
    // modem's from 72 gets 232.
    values_[i]->set_elide_width(kValueRight - row.value_left);
    ui::make_drag_handle(*captions_[i]);
    ui::make_drag_handle(*values_[i]);
  }
  // These names alias the arrays in kRows order; reordering kRows would point them at other slots.
  mbl = captions_[0], prl = captions_[1], raml = captions_[2], ram2l = captions_[3], ram3l = captions_[4];
  ram4l = captions_[5], vil = captions_[6], harl = captions_[7], modl = captions_[8], monl = captions_[9];
  mboard = values_[0], proc = values_[1], ram1 = values_[2], ram2 = values_[3], ram3 = values_[4];
  ram4 = values_[5], video = values_[6], disk = values_[7], modem = values_[8], monitor = values_[9];

  auto button = [this](const char* name, int top) {
    return add<platform::Image>(name, platform::Bounds{kButtonLeft, top, 220, 30});
  };
  program = button("program", 56);
  device = button("device", 104);
  soft = button("soft", 152);
  programl = ui::add_caption_at(*this, "programl", *program, 315, 62, "Установка\\Удаление софта");
  devicel = ui::add_caption_at(*this, "devicel", *device, 320, 110, "Управление устройствами");
  softl = ui::add_caption_at(*this, "softl", *soft, 342, 160, "Установленный софт");
  buttons_.add(program, "ctrl", {programl}, [this] { programClick(); });
  buttons_.add(device, "ctrl", {devicel}, [this] { deviceClick(); });
  buttons_.add(soft, "ctrl", {softl}, [this] { softClick(); });

  internet = add<platform::Image>("internet", platform::Bounds{496, 192, 32, 32});
  internet->set_hint("Выход в Интернет");
  hard = add<platform::Image>("hard", platform::Bounds{496, 232, 32, 32});
  hard->set_hint("Определение свободного места на диске");
  hard->on_click = [this] { hardClick(); };

  disk_title = add<platform::Label>("__disk", platform::Bounds{312, 272, 0, 0}, "Свободного места на диске:");
  // Digits only, starting at 100; the percent sign is the separate label z, so the disk routines
  // can parse this caption as an integer.
  _disk = add<platform::Label>("_disk", platform::Bounds{498, 272, 0, 0}, "100");
  z = add<platform::Label>("z", platform::Bounds{522, 272, 0, 0}, "%");
  disk_title->set_font(small_font(platform::clWhite));
  _disk->set_font(small_font(kAqua));
  z->set_font(small_font(kAqua));
  // Hidden at start; the caption stays current while hidden, and hardClick shows it.
  for (platform::Label* l : {disk_title, _disk, z}) l->set_visible(false);

  link = add<platform::Label>("link", platform::Bounds{408, 368, 0, 0}, kSite);
  link->set_font(small_font(platform::clWhite, 8));
  link->set_hint("Сайт разработчика");
  link->set_hand_cursor(true);
  // Red under the pointer; the background handler below sets it white again.
  link->on_mouse_move = [this](const platform::MouseEvent&) { link->set_font_color(platform::clRed); };
  link->on_click = [this] { linkClick(); };

  for (platform::Control* c :
       std::initializer_list<platform::Control*>{top, details, zag2l, prl, raml, vil, harl, modl, monl})
    buttons_.idle_on_move(*c);
  // The background also lets go of the link's highlight.
  auto background_move = [this](const platform::MouseEvent&) {
    buttons_.reset();
    link->set_font_color(platform::clWhite);
  };
  fon->on_mouse_move = background_move;
  on_mouse_move = background_move;
  on_show = [this] { FormShow(); };
}

// Images come from the game state's image folder, so its folders must be set before this runs.
void Tcomp::FormCreate() {
  fon->load(tarv->images_dir + "comp_fon.jpg");
  internet->load(tarv->images_dir + "internet.bmp");
  hard->load(tarv->images_dir + "hard.bmp");
  buttons_.reset();
}

// Motherboard, processor, first memory, video, disk and monitor; the other three memory slots and
// the modem may be empty.
bool Tcomp::complete() const {
  for (const platform::Label* part : {mboard, proc, ram1, video, disk, monitor})
    if (part->caption() == kEmpty) return false;
  return true;
}

// Runs at each showing, so parts or software changed while hidden take effect on the next show.
void Tcomp::FormShow() {
  const bool can_install = complete();
  for (platform::Control* c : std::initializer_list<platform::Control*>{program, programl}) c->set_enabled(can_install);
  // Only the installed list counts: owned programs awaiting installation do not enable the
  // installed-software button.
  const bool installed = softset->seted->count() > 0;
  for (platform::Control* c : std::initializer_list<platform::Control*>{soft, softl}) c->set_enabled(installed);
}

void Tcomp::deviceClick() {
  hide();
  devset->show();
}

void Tcomp::programClick() {
  hide();
  softset->show();
}

void Tcomp::softClick() {
  ssoft->show();
  hide();
}

// The title's visibility decides, and the three labels switch together.
void Tcomp::hardClick() {
  const bool shown = !disk_title->visible();
  for (platform::Label* l : {disk_title, _disk, z}) l->set_visible(shown);
}

// Whether the page opened is not the game's business: nothing is reported.
void Tcomp::linkClick() { platform::launcher().open_url(kSite); }
