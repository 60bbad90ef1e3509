/*
 * Builds the memory department from its table: four slots, each a catalogue name and price from
 * the game state. The first three show at once; the fourth waits for the release calendar.
 */
#include "hardware/rams.h"

Trshop* rshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "rshop",
    .title = "Отдел оперативной памяти",
    .title_name = "top",
    .width = 289,
    .height = 236,
    .image_left = 8,
    .prefix = "r",
    .stem = "farm",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Ram,
    .slots =
        {
            {&Ttarv::Ram1, &Ttarv::Ram1c, false},
            {&Ttarv::Ram2, &Ttarv::Ram2c, false},
            {&Ttarv::Ram3, &Ttarv::Ram3c, false},
            {&Ttarv::Ram4, &Ttarv::Ram4c, true},
        },
};

}  // namespace

Trshop::Trshop() : Department(kTable) {}
