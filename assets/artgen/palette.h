#pragma once

// Colours shared by pictures that must meet without a seam.

#include "kit.h"

namespace palette {

// Message boxes: a dark slate body over a flat footer that holds the buttons,
// so the box buttons can carry the footer colour in their corners.
inline constexpr int box_header_height = 30;
inline constexpr int box_footer_top = 112;
inline QColor box_body() { return kit::hsl(222, 0.30, 0.17); }
inline QColor box_footer() { return kit::hsl(224, 0.32, 0.11); }

}  // namespace palette
