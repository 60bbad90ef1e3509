#pragma once

#include <cstdint>

#include "platform/form.h"

// The live values (money, mood, health, experience) have a second copy in a
// caption of the main screen, and the caption is the copy that counts: read
// it back before a change, write it after.
namespace live {

// Decimal integer text, stored bit for bit; raises on anything else.
uint32_t read_int(const platform::Label& caption);
// Any decimal number, truncated toward zero.
uint32_t read_float(const platform::Label& caption);
void write(platform::Label& caption, uint32_t value);

}  // namespace live
