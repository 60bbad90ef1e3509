/*
 * Video card department with vshop's size, picture names and kind; only its name, title and four
 * slots, bound to Ttarv's a-suffixed members, differ.
 */
#include "hardware/vs2.h"

Tvshop2* vshop2 = nullptr;

namespace {

const Department::Table kTable{
    .name = "vshop2",
    .title = "Отдел видео карт ATI",
    .title_name = "top",
    .width = 289,
    .height = 236,
    .image_left = 8,
    .prefix = "v",
    .stem = "farm",
    .caption_color = platform::clBlack,
    .kind = DeviceKind::Video,
    .slots =
        {
            {&Ttarv::Vid1a, &Ttarv::Vid1ac, false},
            {&Ttarv::Vid2a, &Ttarv::Vid2ac, false},
            {&Ttarv::Vid3a, &Ttarv::Vid3ac, true},
            {&Ttarv::Vid4a, &Ttarv::Vid4ac, true},
        },
};

}  // namespace

Tvshop2::Tvshop2() : Department(kTable) {}
