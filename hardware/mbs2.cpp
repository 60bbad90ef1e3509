/*
 * Builds the AMD motherboard department from its table: three slots of catalogue name and price.
 * Only the first shows at once; the second and third wait for the release calendar.
 */
#include "hardware/mbs2.h"

Tmbshop2* mbshop2 = nullptr;

namespace {

const Department::Table kTable{
    .name = "mbshop2",
    .title = "Отдел материнских плат AMD",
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
            {&Ttarv::Mb1a, &Ttarv::Mb1ac, false},
            {&Ttarv::Mb2a, &Ttarv::Mb2ac, true},
            {&Ttarv::Mb3a, &Ttarv::Mb3ac, true},
        },
};

}  // namespace

Tmbshop2::Tmbshop2() : Department(kTable) {}
