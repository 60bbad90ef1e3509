/*
 * Builds the hidden window about the developer's computer: a background picture, a lowered title
 * bar, a close cross and thirteen labels placed from kLines. The picture and every label act as
 * drag handles, so the window moves wherever it is grabbed. The picture is loaded later, in
 * FormCreate, from tarv's images folder. Closing also restarts the menu's timers.
 */
#include "hardware/vexel34komp.h"

#include "engine/class.h"
#include "screen/play.h"

Tdevkomp* devkomp = nullptr;

// Left and top are window pixels. The last field is true only for the five part headings, which
// are drawn red.
const std::array<Tdevkomp::Line, 13> Tdevkomp::kLines = {{
    {"Label1", 16, 24, "Привет, игрок! Ты открыл скрытое окно с информацией о", false},
    {"Label2", 16, 40, "моем компьютере, т.е. о компьютере разработчика этой", false},
    {"Label3", 16, 56, "игры. Думаю, тебе будет интересно узнать ее...", false},
    {"Label4", 32, 88, "Процессор:", true},
    {"Label5", 32, 112, "Оперативная память:", true},
    {"Label6", 32, 136, "Видео карта:", true},
    {"Label7", 32, 160, "Жесткий диск:", true},
    {"Label8", 32, 184, "Монитор:", true},
    {"Label9", 104, 88, "AMD Athlon64 X2 3800+ (2 CPU's)", false},
    {"Label10", 168, 112, "2Gb DDR-II", false},
    {"Label11", 120, 136, "ATI Radeon X1800 GTO2 512mb", false},
    {"Label12", 128, 160, "200 Gb", false},
    {"Label13", 96, 184, "старый телевизор \"Горизонт\"... :) шутка :)", false},
}};

Tdevkomp::Tdevkomp() : ui::Window("devkomp", 389, 225) {
  set_font(platform::Font{"Verdana", 11, false, platform::clWhite});
  set_double_buffered(false);
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  // A lower title bar than elsewhere, for the smaller letter.
  constexpr int kBar = 13;
  top = add_title("Конфигурация компьютера разработчика этой игры");
  top->set_bounds({0, 0, width(), kBar});
  // The member named close hides the inherited method, so the base call is qualified.
  close = add_cross(ui::Cross::Latin, [this] {
    Form::close();
    menu->start_timers();  // Alt+K stopped the clock for this window
  });
  // The cross sits at x 376 in the 389-pixel window, on the shortened bar.
  close->set_bounds({376, 0, close->width(), kBar});
  for (size_t i = 0; i < kLines.size(); ++i) {
    const Line& line = kLines[i];
    // Labels get zero width and height; lines[i] follows kLines order, so lines[0] is Label1.
    lines[i] = add<platform::Label>(line.name, platform::Bounds{line.left, line.top, 0, 0}, line.text);
    if (line.part_name) lines[i]->set_font_color(platform::clRed);
    ui::make_drag_handle(*lines[i]);
  }
}

// Through create_form this runs inside guarded, so a picture that cannot be loaded shows the error
// box.
void Tdevkomp::FormCreate() { fon->load(tarv->images_dir + "devkomp_fon.jpg"); }
