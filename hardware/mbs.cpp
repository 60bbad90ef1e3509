/*
 * Builds the Intel motherboard department from its table: three slots, each a catalogue name and
 * price from the game state. The third stays hidden until the release calendar brings it.
 */
#include "hardware/mbs.h"

Tmbshop* mbshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "mbshop",
    .title = "Отдел материнских плат Intel",
    .title_name = "top",
    .width = 289,
    .height = 189,
    .image_left = 8,
    .prefix = "mb",
    .stem = "farm",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Mboard,
    .slots =
        {
            {&Ttarv::Mb1i, &Ttarv::Mb1ic, false},
            {&Ttarv::Mb2i, &Ttarv::Mb2ic, false},
            {&Ttarv::Mb3i, &Ttarv::Mb3ic, true},
        },
};

}  // namespace

Tmbshop::Tmbshop() : Department(kTable) {}
