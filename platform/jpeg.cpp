#include "platform/jpeg.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

#include "platform/error.h"

namespace platform {
namespace {

// Larger pictures than any the game draws are refused as soon as the header
// names their size, before the decoder takes any memory for them.
constexpr unsigned long kMaxPixels = 64UL * 1024 * 1024;
// What the decoder may hold besides our output: a progressive picture keeps
// all its coefficients, so a header that needs more is refused, not obeyed.
constexpr long kMaxDecoderMemory = 256L * 1024 * 1024;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
};

void on_error(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

void on_message(j_common_ptr) {}

// The library's own steps run in frames that create no C++ object, so a
// jump out of them skips no destructor and leaves no local undefined.
bool read_header(Decoder& d, const std::string& bytes) {
  if (setjmp(d.errors.jump)) return false;
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d.info, TRUE);
  return true;
}

bool start(Decoder& d) {
  if (setjmp(d.errors.jump)) return false;
  d.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d.info);
  return true;
}

bool read_rows(Decoder& d, unsigned char* rgb) {
  if (setjmp(d.errors.jump)) return false;
  const size_t stride = static_cast<size_t>(d.info.output_width) * 3;
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = rgb + static_cast<size_t>(d.info.output_scanline) * stride;
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

[[noreturn]] void fail(Decoder& d, int code) {
  jpeg_destroy_decompress(&d.info);
  char text[32];
  std::snprintf(text, sizeof text, "JPEG error #%d", code);
  throw Error(text);
}

}  // namespace

DecodedJpeg decode_jpeg(const std::string& bytes) {
  Decoder d;
  d.info.err = jpeg_std_error(&d.errors.base);
  d.errors.base.error_exit = on_error;
  d.errors.base.output_message = on_message;
  jpeg_create_decompress(&d.info);
  d.info.mem->max_memory_to_use = kMaxDecoderMemory;
  if (!read_header(d, bytes)) fail(d, d.errors.base.msg_code);
  if (static_cast<unsigned long>(d.info.image_width) * d.info.image_height > kMaxPixels) fail(d, JERR_IMAGE_TOO_BIG);
  if (!start(d)) fail(d, d.errors.base.msg_code);
  DecodedJpeg out;
  out.width = static_cast<int>(d.info.output_width);
  out.height = static_cast<int>(d.info.output_height);
  out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
  if (!read_rows(d, out.rgb.data())) fail(d, d.errors.base.msg_code);
  jpeg_destroy_decompress(&d.info);
  return out;
}

}  // namespace platform
