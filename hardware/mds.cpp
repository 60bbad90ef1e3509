/*
 * Builds the modem department from its table: two slots of catalogue name and price, in a wider
 * window. The second stays hidden until the release calendar brings it.
 */
#include "hardware/mds.h"

Tmdshop* mdshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "mdshop",
    .title = "Отдел модемов",
    .title_name = "top",
    .width = 306,
    .height = 152,
    .image_left = 16,
    .prefix = "m",
    .stem = "farm",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Modem,
    .slots =
        {
            {&Ttarv::Mod1, &Ttarv::Mod1c, false},
            {&Ttarv::Mod2, &Ttarv::Mod2c, true},
        },
};

}  // namespace

Tmdshop::Tmdshop() : Department(kTable) {}
