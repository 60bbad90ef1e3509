#include "career/study_level.h"

#include "screen/play.h"

Tteach_lev* teach_lev = nullptr;

Tteach_lev::Tteach_lev() : ui::Window("teach_lev", 300, 160) {
  top = add_title("Обучение - выбор уровня");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
}
