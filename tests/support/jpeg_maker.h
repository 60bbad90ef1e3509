/*
 * Encodes a JPEG in memory with libjpeg. The destination buffer is set up, then the size and
 * colour space, then the defaults and optional progression. The rows are built one scanline at a
 * time from the callback. The finished buffer is copied into a string and released.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// jpeglib.h wants FILE and size_t declared first.
#include <jpeglib.h>

namespace fixture {

// The bytes of a JPEG of the test's own making: each sample from `pixel`
// (column, row, component), baseline or progressive.
inline std::string make_jpeg(int width, int height, J_COLOR_SPACE space, int components, bool progressive,
                             const std::function<unsigned char(int x, int y, int c)>& pixel) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows `out`; `size` is final only after jpeg_finish_compress.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = space;
  // jpeg_set_defaults reads in_color_space, so that field must be set first.
  jpeg_set_defaults(&info);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  // One row buffer is reused, with samples interleaved at x*components+c.
  std::vector<unsigned char> row(static_cast<size_t>(width) * static_cast<size_t>(components));
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < components; ++c) row[static_cast<size_t>(x * components + c)] = pixel(x, y, c);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the buffer is freed; destroying the compressor leaves the
  // buffer to be released with free.
  std::string bytes(reinterpret_cast<const char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

}  // namespace fixture
