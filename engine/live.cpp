/*
 * Converts the main screen's captions to and from live values: integer or truncated decimal text
 * in, unsigned decimal text out.
 */
#include "engine/live.h"

#include "platform/text.h"

namespace live {

uint32_t read_int(const platform::Label& caption) {
  return static_cast<uint32_t>(platform::str_to_int(caption.caption()));
}

uint32_t read_float(const platform::Label& caption) {
  return static_cast<uint32_t>(platform::str_to_float_trunc(caption.caption()));
}

void write(platform::Label& caption, uint32_t value) { caption.set_caption(platform::uint_to_str(value)); }

}  // namespace live
