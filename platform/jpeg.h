#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DecodedJpeg {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, rows top to bottom
};

// Decodes with libjpeg-turbo; a rejected file raises Error "JPEG error #<code>"
// with the library's own message code. Warnings are ignored.
DecodedJpeg decode_jpeg(const std::string& bytes);

}  // namespace platform
