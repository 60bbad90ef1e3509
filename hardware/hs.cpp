/*
 * Builds the hard disk department from its table: four slots, each a catalogue name and its price
 * in the game state. The fourth stays hidden until the release calendar brings it.
 */
#include "hardware/hs.h"

Thshop* hshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "hshop",
    .title = "Отдел винчестеров SATA-II",
    .title_name = "Label1",
    .width = 289,
    .height = 236,
    .image_left = 8,
    .prefix = "h",
    .stem = "farm",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Hdd,
    .slots =
        {
            {&Ttarv::Hdd1, &Ttarv::Hdd1c, false},
            {&Ttarv::Hdd2, &Ttarv::Hdd2c, false},
            {&Ttarv::Hdd3, &Ttarv::Hdd3c, false},
            {&Ttarv::Hdd4, &Ttarv::Hdd4c, true},
        },
};

}  // namespace

Thshop::Thshop() : Department(kTable) {}
