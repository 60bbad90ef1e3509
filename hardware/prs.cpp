/*
 * Builds the AMD processor department from its table: four slots of catalogue name and price. The
 * first two show at once; the last two stay hidden until the release calendar brings them.
 */
#include "hardware/prs.h"

Tprshop* prshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "prshop",
    .title = "Отдел процессоров AMD",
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
            {&Ttarv::Pr1a, &Ttarv::Pr1ac, false},
            {&Ttarv::Pr2a, &Ttarv::Pr2ac, false},
            {&Ttarv::Pr3a, &Ttarv::Pr3ac, true},
            {&Ttarv::Pr4a, &Ttarv::Pr4ac, true},
        },
};

}  // namespace

Tprshop::Tprshop() : Department(kTable) {}
