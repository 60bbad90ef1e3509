/*
 * Builds the Intel processor department from its table: four slots of catalogue name and price.
 * The first two show at once; the last two stay hidden until the release calendar brings them.
 */
#include "hardware/prs2.h"

Tprshop2* prshop2 = nullptr;

namespace {

const Department::Table kTable{
    .name = "prshop2",
    .title = "Отдел процессоров Intel",
    .title_name = "top",
    .width = 337,
    .height = 264,
    .image_left = 32,
    .prefix = "pr",
    .stem = "farm",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Processor,
    .slots =
        {
            {&Ttarv::Pr1i, &Ttarv::Pr1ic, false},
            {&Ttarv::Pr2i, &Ttarv::Pr2ic, false},
            {&Ttarv::Pr3i, &Ttarv::Pr3ic, true},
            {&Ttarv::Pr4i, &Ttarv::Pr4ic, true},
        },
};

}  // namespace

Tprshop2::Tprshop2() : Department(kTable) {}
