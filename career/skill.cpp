#include "career/skill.h"

#include "screen/gamer.h"

Tskills* skills = nullptr;

Tskills::Tskills() : ui::Window("skills", 439, 300) {
  top = add_title("Навыки");
  close = add_cross(ui::Cross::Latin, back_to([] { return person; }));
}
