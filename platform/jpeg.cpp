#include "platform/jpeg.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/error.h"
#include "platform/text.h"

namespace platform {
namespace {

// Larger pictures than any window of the game could show are refused as soon
// as the header names their size, before the decoder takes any memory for them.
// Within it, the coefficients a progressive picture keeps take at most 96 MB.
constexpr JDIMENSION kMaxSide = 4096;
// Each scan of a progressive picture is a pass over all of its coefficients,
// and nothing in the format bounds their number: a small file that repeats
// one scan thousands of times would hold the game for minutes. Encoders make
// about ten.
constexpr int kMaxScans = 100;
// A checked picture is decoded when first drawn, unless its pixels or the
// checker's coefficients would take more than this: then it is decoded at
// once, so that a shortage of memory still shows at the load.
constexpr size_t kMaxDeferredBytes = 16UL * 1024 * 1024;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  jpeg_progress_mgr progress{};
};

void on_error(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

void on_output(j_common_ptr) {}

// The library goes on after a warning. Data that ends before the picture is
// complete, at the end of the file or at a marker, is an error here: the
// decoder would make up the rest, grey, and a header claiming a huge picture
// would cost all of its memory for nothing.
void on_message(j_common_ptr info, int level) {
  if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)) on_error(info);
}

void on_progress(j_common_ptr info) {
  if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    info->err->msg_code = JERR_BAD_PROGRESSION;
    on_error(info);
  }
}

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

// The entropy decoding of every scan up to the end of the file, with no
// picture made: all a one-scan file's rows would raise, they raise here.
bool read_coefficients(Decoder& d) {
  if (setjmp(d.errors.jump)) return false;
  jpeg_read_coefficients(&d.info);
  return true;
}

bool read_rows(Decoder& d, unsigned char* rgb, size_t stride) {
  if (setjmp(d.errors.jump)) return false;
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = rgb + static_cast<size_t>(d.info.output_scanline) * stride;
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

[[noreturn]] void fail(Decoder& d, int code, const std::string& file) {
  jpeg_destroy_decompress(&d.info);
  char text[32];
  std::snprintf(text, sizeof text, "JPEG error #%d", code);
  throw Error(text + (" в файле " + quote(file)));
}

void open(Decoder& d) {
  d.info.err = jpeg_std_error(&d.errors.base);
  d.errors.base.error_exit = on_error;
  d.errors.base.output_message = on_output;
  d.errors.base.emit_message = on_message;
  jpeg_create_decompress(&d.info);
  d.progress.progress_monitor = on_progress;
  d.info.progress = &d.progress;
}

// Up to the first row: the header, the size, the decoder's set-up and its
// memory; a file of several scans is read whole here.
DecodedJpeg begin(Decoder& d, const std::string& bytes, const std::string& file) {
  open(d);
  if (!read_header(d, bytes)) fail(d, d.errors.base.msg_code, file);
  if (d.info.image_width > kMaxSide || d.info.image_height > kMaxSide) fail(d, JERR_IMAGE_TOO_BIG, file);
  if (!start(d)) fail(d, d.errors.base.msg_code, file);
  DecodedJpeg out;
  out.width = static_cast<int>(d.info.output_width);
  out.height = static_cast<int>(d.info.output_height);
  // Rows start on four bytes, as the toolkit keeps them, so that the
  // decoded buffer becomes the picture without a copy.
  out.stride = (out.width * 3 + 3) & ~3;
  return out;
}

void read_pixels(Decoder& d, DecodedJpeg& out, const std::string& file) {
  const size_t stride = static_cast<size_t>(out.stride);
  // Not cleared first: the decoder writes every row, and the few bytes that
  // round a row up are cleared here.
  out.rgb.reset(new uint8_t[stride * static_cast<size_t>(out.height)]);
  const size_t row = static_cast<size_t>(out.width) * 3;
  for (int y = 0; y < out.height && row < stride; ++y)
    std::memset(out.rgb.get() + static_cast<size_t>(y) * stride + row, 0, stride - row);
  if (!read_rows(d, out.rgb.get(), stride)) fail(d, d.errors.base.msg_code, file);
  jpeg_destroy_decompress(&d.info);
}

// What jpeg_read_coefficients keeps: every component's blocks, each rounded
// up to whole sampling units.
size_t coefficient_bytes(const jpeg_decompress_struct& info) {
  size_t total = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& comp = info.comp_info[c];
    const size_t across = (comp.width_in_blocks + comp.h_samp_factor - 1) / comp.h_samp_factor * comp.h_samp_factor;
    const size_t down = (comp.height_in_blocks + comp.v_samp_factor - 1) / comp.v_samp_factor * comp.v_samp_factor;
    total += across * down * sizeof(JBLOCK);
  }
  return total;
}

}  // namespace

DecodedJpeg decode_jpeg(const std::string& bytes, const std::string& file) {
  Decoder d;
  DecodedJpeg out = begin(d, bytes, file);
  read_pixels(d, out, file);
  return out;
}

DecodedJpeg check_jpeg(const std::string& bytes, const std::string& file) {
  Decoder d;
  DecodedJpeg out = begin(d, bytes, file);
  const bool one_scan = !jpeg_has_multiple_scans(&d.info);
  const size_t pixels = static_cast<size_t>(out.stride) * static_cast<size_t>(out.height);
  if (pixels > kMaxDeferredBytes || (one_scan && coefficient_bytes(d.info) > kMaxDeferredBytes)) {
    read_pixels(d, out, file);
    return out;
  }
  jpeg_destroy_decompress(&d.info);
  // A file of several scans was read whole before its first row, and making
  // the rows from what was read raises nothing. A one-scan file is read as
  // its rows are made, so its scan is read here on its own.
  if (!one_scan) return out;
  Decoder scan;
  open(scan);
  const bool read = read_header(scan, bytes) && read_coefficients(scan);
  jpeg_destroy_decompress(&scan.info);
  // Should the reading alone refuse what the whole decoding takes, the
  // decoding has the last word, with its own error or its picture.
  if (!read) return decode_jpeg(bytes, file);
  return out;
}

}  // namespace platform
