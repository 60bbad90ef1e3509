#include "screen/instr.h"

Tinst* inst = nullptr;

Tinst::Tinst() : ui::Window("inst", 949, 643) {
  top = add_title("Инструктаж к игре \"Тарвен 2\"");
}
