/*
 * Builds a shop department from a Table: one auto-sized image button with a caption per slot,
 * placed by the slot or in a 48-pixel column, each buying its slot when clicked. Captions are
 * rewritten from the game state's names and prices at every showing. A click goes to the device
 * purchase when the goods hold a DeviceKind, otherwise to the program purchase, with a separate
 * repeat charge for programs already owned.
 */
#include "hardware/department.h"

#include <algorithm>
#include <variant>

#include "hardware/dsel.h"
#include "software/soft.h"

namespace {

constexpr int kButtonStep = 48;
constexpr int kButtonHeight = 37;

}  // namespace

Department::Department(const Table& table) : ui::Window(table.name, table.width, table.height), table_(table) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title(table.title, table.title_name);
  auto back = table.back;
  // back is copied in; when it is empty, the cross returns to devsel, read at call time.
  close = add_cross(ui::Cross::Latin, back_to([back] { return back ? back() : devsel; }));
  if (table.close_left) close->set_left(table.close_left);
  for (size_t i = 0; i < table.slots.size(); ++i) {
    const Slot& slot = table.slots[i];
    // An unnamed slot is called prefix plus its 1-based index, the first being prefix + "1".
    const std::string name = slot.control ? slot.control : table.prefix + std::to_string(i + 1);
    // A slot with its own top keeps its own left too; otherwise, with first_top 60, index 2 sits
    // at 60 + 2·48 = 156.
    const int left = slot.top ? slot.left : table.image_left;
    const int button_top = slot.top ? slot.top : table.first_top + static_cast<int>(i) * kButtonStep;
    auto* image = add<platform::Image>(name, platform::Bounds{left, button_top, table.button_width, kButtonHeight});
    image->set_auto_size(true);
    auto* label = ui::add_caption(*this, name + "l", *image, "", table.caption_color);
    const int caption_left = slot.caption_width ? slot.caption_left : left;
    const int caption_width = slot.caption_width ? slot.caption_width : table.button_width;
    label->set_bounds({caption_left, button_top + table.caption_drop, caption_width, label->height()});
    // Hidden slots are built and registered anyway, so reveal only has to show them.
    const bool shown = !table.slots[i].hidden;
    image->set_visible(shown);
    label->set_visible(shown);
    buttons_.add(image, table.stem, {label}, [this, i] { buy(i); });
    rows.push_back({image, label});
  }
  // The pointer leaving the buttons for the background or the title idles them all.
  buttons_.idle_on_move(*this);
  buttons_.idle_on_move(*fon);
  buttons_.idle_on_move(*top);
  on_show = [this] { write_captions(); };
}

void Department::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + table_.name + "_fon.jpg");
  buttons_.reset();
}

// Example: "Modem" with 450 gives "Modem - 450p.".
std::string Department::slot_caption(const std::string& name, uint32_t price) {
  return name + " - " + std::to_string(static_cast<int32_t>(price)) + "p.";
}

// Hidden slots too: one revealed later shows the catalogue without a reshow.
void Department::write_captions() {
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].label->set_caption(caption_of(table_.slots[i]));
    ui::fit_caption(*rows[i].label, *rows[i].image);
  }
}

std::string Department::caption_of(const Slot& slot) const {
  if (slot.price) return slot_caption(tarv->*slot.name, tarv->*slot.price);
  if (slot.shown_price) return slot_caption(tarv->*slot.name, static_cast<uint32_t>(tarv->*slot.shown_price));
  return tarv->*slot.name;  // one price for the whole department, said elsewhere
}

void Department::reveal(size_t slot) {
  // slot is 1-based; 0 or a number past the last row does nothing.
  if (slot == 0 || slot > rows.size()) return;
  rows[slot - 1].image->set_visible(true);
  rows[slot - 1].label->set_visible(true);
}

// The price charged is the one the caption shows, read at the click.
void Department::buy(size_t index) {
  const Slot& slot = table_.slots[index];
  // Device tables buy with the slot's current price and name; otherwise goods must hold
  // ProgramKind, or std::get below throws.
  if (const auto* device = std::get_if<DeviceKind>(&table_.goods)) {
    tarv->buy_device(tarv->*slot.price, tarv->*slot.name, *device);
    return;
  }
  // Owned means bought and kept, installed or not; the department asks no more.
  const std::string program = slot.program;
  const auto copies = [&program](const platform::ListBox* list) {
    return std::count(list->items().begin(), list->items().end(), program);
  };
  // With an again message and a copy owned or installed, only charge is paid and that message
  // shown; the games list is not consulted here.
  if (slot.again && copies(softset->nseted) + copies(softset->seted) > 0) {
    if (tarv->pay(slot.charge)) tarv->show_info(slot.again);
    return;
  }
  tarv->buy_program(slot.charge, program, std::get<ProgramKind>(table_.goods));
}
