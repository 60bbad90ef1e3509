/*
 * Builds the LCD monitor department from its table: three slots of catalogue name and price. Only
 * the first shows at once; the other two wait for the release calendar.
 */
#include "hardware/mns.h"

Tmnshop* mnshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "mnshop",
    .title = "Отдел мониторов LCD",
    .title_name = "top",
    .width = 289,
    .height = 193,
    .image_left = 8,
    .prefix = "m",
    .stem = "farm",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Monitor,
    .slots =
        {
            {&Ttarv::Mon1, &Ttarv::Mon1c, false},
            {&Ttarv::Mon2, &Ttarv::Mon2c, true},
            {&Ttarv::Mon3, &Ttarv::Mon3c, true},
        },
};

}  // namespace

Tmnshop::Tmnshop() : Department(kTable) {}
