#include "city/credit.h"

Tbank* bank = nullptr;

Tbank::Tbank() : ui::Window("bank", 330, 250) { top = add_title("Банк \"Тарвен банк\""); }
