/*
 * Builds the information window: a logo, a version line and four links that start sibling tool
 * programs. Each link gets its path from a captureless function that runs at click time, so it
 * reads tarv's folders as they are then, not as they were when the window was built. A link turns
 * blue under the pointer, red while pressed and white on release. Moving over the window or the
 * logo whitens all four, which clears a blue left behind after the pointer leaves a link.
 */
#include "screen/inf.h"

#include "app/main.h"
#include "engine/class.h"
#include "platform/services.h"

Tinfor* infor = nullptr;

namespace {
constexpr int kFirstLinkTop = 232;
}  // namespace

Tinfor::Tinfor() : ui::Window("infor", 329, 367) {
  top = add_title("Информация");
  close = add_cross(ui::Cross::Latin, back_to([] { return Form1; }));
  logo = add<platform::Image>("logo", platform::Bounds{10, 26, 309, 120});
  version = add<platform::Label>("version", platform::Bounds{24, 164, 0, 0}, "Версия: 1.0");
  tools = add<platform::Label>("tools", platform::Bounds{24, 200, 0, 0}, "Игровые утилиты:");
  for (platform::Control* c : std::initializer_list<platform::Control*>{top, logo, version, tools})
    ui::make_drag_handle(*c);

  // Three tools are looked up in bin_dir; the Herald is looked up in program_dir.
  bug = add_link("bug", 0, "Tarven Fault Courier", [] { return tarv->bin_dir + "TarvFaultCourier.exe"; });
  info = add_link("info", 1, "Tarven Herald", [] { return tarv->program_dir + "TarvHerald.exe"; });
  edit = add_link("edit", 2, "Tarven Forge", [] { return tarv->bin_dir + "TarvForge.exe"; });
  up = add_link("up", 3, "Tarven Renewer", [] { return tarv->bin_dir + "TarvRenewer.exe"; });

  auto whiten = [this](const platform::MouseEvent&) { whiten_links(); };
  on_mouse_move = whiten;
  logo->on_mouse_move = whiten;
}

platform::Label* Tinfor::add_link(const char* link_name, int row, const char* caption, std::string (*program)()) {
  // Links stack 24 pixels apart from y 232, so row 3 lands at y 304.
  auto* link = add<platform::Label>(link_name, platform::Bounds{40, kFirstLinkTop + row * 24, 0, 0}, caption);
  link->set_hand_cursor(true);
  link->on_mouse_move = [link](const platform::MouseEvent&) { link->set_font_color(platform::clBlue); };
  link->on_mouse_down = [link](const platform::MouseEvent&) { link->set_font_color(platform::clRed); };
  link->on_mouse_up = [link](const platform::MouseEvent&) { link->set_font_color(platform::clWhite); };
  // The tool's path is one argument and no shell sees it; an absent tool
  // starts nothing and says nothing.
  link->on_click = [program] {
    tarv->play_click();
    platform::launcher().start_program(program());
  };
  return link;
}

void Tinfor::whiten_links() {
  for (platform::Label* link : {bug, info, edit, up}) link->set_font_color(platform::clWhite);
}

void Tinfor::FormCreate() {
  set_double_buffered(true);
  logo->load(tarv->images_dir + "infor_logo.jpg");
}
