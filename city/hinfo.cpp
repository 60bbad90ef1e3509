/*
 * Defines the global pointer and a 300 by 200 window that gets no controls.
 */
#include "city/hinfo.h"

Tinfo_home* info_home = nullptr;

Tinfo_home::Tinfo_home() : ui::Window("info_home", 300, 200) {}
