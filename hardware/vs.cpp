/*
 * Video card department: only its name, title and four slots, bound to Ttarv's Vid1g to Vid4g
 * fields and their c-suffixed pairs, are its own.
 */
#include "hardware/vs.h"

Tvshop* vshop = nullptr;

namespace {

const Department::Table kTable{
    .name = "vshop",
    .title = "Отдел видео карт NVidia",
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
            {&Ttarv::Vid1g, &Ttarv::Vid1gc, false},
            {&Ttarv::Vid2g, &Ttarv::Vid2gc, false},
            {&Ttarv::Vid3g, &Ttarv::Vid3gc, true},
            {&Ttarv::Vid4g, &Ttarv::Vid4gc, true},
        },
};

}  // namespace

Tvshop::Tvshop() : Department(kTable) {}
