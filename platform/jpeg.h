#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct DecodedJpeg {
  int width = 0;
  int height = 0;
  int stride = 0;                  // bytes from a row to the next: width * 3 rounded up to 4
  std::unique_ptr<uint8_t[]> rgb;  // stride * height, rows top to bottom; empty when not decoded
};

// Decodes with libjpeg-turbo; a rejected file raises Error "JPEG error #<code>"
// with the library's own message code, followed by the file's name, as the
// framework's other picture errors name theirs. Warnings are ignored, but for
// data that ends before the picture is complete, which is an error, with the
// code of its warning. A picture
// of more than 4096 pixels a side or of more than 100 scans is refused.
DecodedJpeg decode_jpeg(const std::string& bytes, const std::string& file);

// Runs every step of decode_jpeg that can fail, with the same errors in the
// same order, but makes no pixels: decode_jpeg of these bytes is then bound to
// succeed. Gives the picture's size, rgb left empty. A big picture, whose
// pixels are a large allocation, is decoded here and returned with its rgb.
DecodedJpeg check_jpeg(const std::string& bytes, const std::string& file);

}  // namespace platform
