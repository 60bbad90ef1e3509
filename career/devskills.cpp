#include "career/devskills.h"

#include "screen/gamer.h"

TdevSkill* devSkill = nullptr;

TdevSkill::TdevSkill() : ui::Window("devSkill", 440, 525) {
  top = add_title("Продвинутые навыки");
  close = add_cross(ui::Cross::Latin, back_to([] { return person; }));
}
