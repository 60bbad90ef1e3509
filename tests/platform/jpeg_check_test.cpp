// A JPEG picture is checked through at its load but decoded only when its
// pixels are first needed. Nothing of that shows: the pixels are those a full
// decoding gives, every error a full decoding raises is raised by the load,
// and the pixels are those of the file as it was loaded.
#include <gtest/gtest.h>
#include <jerror.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h wants FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/jpeg.h"
#include "platform/testing.h"
#include "tests/support/game_fixture.h"
#include "tests/support/jpeg_maker.h"

namespace {

const std::string kBuildData = std::string(TARVEN_BUILD_DIR) + "/data/";

// A picture of the test's own making, every pixel of it different from its
// neighbours, in the given colour space, baseline or progressive.
std::string make_jpeg(int width, int height, J_COLOR_SPACE space, int components, bool progressive) {
  return fixture::make_jpeg(width, height, space, components, progressive, [](int x, int y, int c) {
    return static_cast<unsigned char>((x * 7 + y * 13 + c * 85) % 256);
  });
}

// The first marker segment of the given kind before the picture's data,
// marker and length included.
std::string segment(const std::string& jpeg, unsigned char kind) {
  size_t at = 2;  // after the start-of-image marker
  while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
    const size_t length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) + static_cast<unsigned char>(jpeg[at + 3]);
    if (static_cast<unsigned char>(jpeg[at + 1]) == kind) return jpeg.substr(at, 2 + length);
    at += 2 + length;
  }
  ADD_FAILURE() << "no marker " << static_cast<int>(kind);
  return {};
}

// The bytes put in just before the end-of-image marker, after all the data.
std::string before_the_end(const std::string& jpeg, const std::string& extra) {
  EXPECT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");
  return jpeg.substr(0, jpeg.size() - 2) + extra + "\xFF\xD9";
}

constexpr unsigned char kFrame = 0xC0;        // a baseline frame header
constexpr unsigned char kProgressive = 0xC2;  // a progressive one
constexpr unsigned char kScan = 0xDA;         // a scan header

// The same file with a frame header that claims another size: the data
// then ends long before the picture does.
std::string claiming(std::string jpeg, unsigned char frame_kind, int width, int height) {
  const size_t at = jpeg.find(segment(jpeg, frame_kind)) + 5;  // after marker, length and precision
  jpeg[at] = static_cast<char>(height >> 8);
  jpeg[at + 1] = static_cast<char>(height & 0xFF);
  jpeg[at + 2] = static_cast<char>(width >> 8);
  jpeg[at + 3] = static_cast<char>(width & 0xFF);
  return jpeg;
}

class JpegCheckTest : public fixture::GameTest {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = program_path(name);
    platform::write_file_bytes(path, bytes);
    return path;
  }

  // What a full decoding of the bytes gives, row by row, as 0x00BBGGRR.
  static std::vector<platform::Color> decoded(const std::string& bytes) {
    const platform::DecodedJpeg jpeg = platform::decode_jpeg(bytes, "x.jpg");
    std::vector<platform::Color> out;
    for (int y = 0; y < jpeg.height; ++y)
      for (int x = 0; x < jpeg.width; ++x) {
        const uint8_t* p = jpeg.rgb.get() + static_cast<size_t>(y) * jpeg.stride + static_cast<size_t>(x) * 3;
        out.push_back(p[0] | (p[1] << 8) | (p[2] << 16));
      }
    return out;
  }

  static std::vector<platform::Color> shown(const platform::Image& image) {
    std::vector<platform::Color> out;
    for (int y = 0; y < image.picture_height(); ++y)
      for (int x = 0; x < image.picture_width(); ++x) out.push_back(image.pixel(x, y));
    return out;
  }

  platform::Form form{"pictures", 300, 200};
  platform::Image* image = form.add<platform::Image>("image", platform::Bounds{0, 0, 10, 10});
};

TEST_F(JpegCheckTest, ThePixelsAreThoseOfAFullDecoding) {
  struct Case {
    const char* name;
    std::string bytes;
    int width;
    int height;
  };
  const std::vector<Case> cases{
      {"menu_1.jpg", platform::read_file_bytes(kBuildData + "buttons/menu_1.jpg"), 220, 37},
      {"logo.jpg", platform::read_file_bytes(kBuildData + "images/logo.jpg"), 233, 120},
      {"progressive.jpg", make_jpeg(67, 45, JCS_RGB, 3, true), 67, 45},
      {"grey.jpg", make_jpeg(31, 17, JCS_GRAYSCALE, 1, false), 31, 17},
      {"grey-progressive.jpg", make_jpeg(31, 17, JCS_GRAYSCALE, 1, true), 31, 17},
      // Pixels of over 16 MiB, decoded at the load itself.
      {"big.jpg", make_jpeg(2600, 2200, JCS_RGB, 3, false), 2600, 2200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->load(write(c.name, c.bytes));
    // The size is known before any pixel is read.
    EXPECT_EQ(image->picture_width(), c.width);
    EXPECT_EQ(image->picture_height(), c.height);
    auto* copy = form.add<platform::Image>(std::string("copy of ") + c.name, platform::Bounds{0, 0, 10, 10});
    copy->copy_from(*image);
    EXPECT_EQ(shown(*copy), decoded(c.bytes));
    EXPECT_EQ(shown(*image), decoded(c.bytes));
  }
}

TEST_F(JpegCheckTest, EveryErrorOfTheFullDecodingIsRaisedByTheLoad) {
  const std::string menu = platform::read_file_bytes(kBuildData + "buttons/menu_1.jpg");
  const std::string progressive = make_jpeg(67, 45, JCS_RGB, 3, true);
  struct Case {
    const char* name;
    std::string bytes;
    int code;
  };
  const std::vector<Case> cases{
      // Seen only once the whole scan has been read.
      {"a second frame header after the scan", before_the_end(menu, segment(menu, kFrame)), JERR_SOF_DUPLICATE},
      {"a second scan in a one-scan file", before_the_end(menu, segment(menu, kScan)), JERR_EOI_EXPECTED},
      {"a second frame header after the last of several scans",
       before_the_end(progressive, segment(progressive, kProgressive)), JERR_SOF_DUPLICATE},
      // Seen when the decoder sets itself up for the colours it makes.
      {"four colour components", make_jpeg(16, 16, JCS_CMYK, 4, false), JERR_CONVERSION_NOTIMPL},
      // Data that ends before the picture does: one scan, decoded later or
      // at once for its size, and several scans.
      {"a one-scan file cut short", menu.substr(0, menu.size() / 2), JWRN_JPEG_EOF},
      {"several scans cut short", progressive.substr(0, progressive.size() / 2), JWRN_JPEG_EOF},
      {"a small one-scan file claiming 640 x 480", claiming(menu, kFrame, 640, 480), JWRN_HIT_MARKER},
      {"a small one-scan file claiming 4000 x 4000", claiming(menu, kFrame, 4000, 4000), JWRN_HIT_MARKER},
      {"a small file of several scans claiming 4000 x 4000", claiming(progressive, kProgressive, 4000, 4000),
       JWRN_HIT_MARKER},
  };
  const std::string good = write("good.jpg", menu);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->load(good);
    std::string full;
    try {
      platform::decode_jpeg(c.bytes, "x.jpg");
    } catch (const platform::Error& e) {
      full = e.what();
    }
    EXPECT_EQ(full, "JPEG error #" + std::to_string(c.code) + " в файле \"x.jpg\"");
    const std::string path = write("broken.jpg", c.bytes);
    try {
      image->load(path);
      ADD_FAILURE() << "the load did not raise";
    } catch (const platform::Error& e) {
      EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(c.code) + " в файле \"" + path + "\"");
    }
    EXPECT_EQ(image->file(), good);
    EXPECT_EQ(shown(*image), decoded(menu));
  }
}

// A progressive file whose first scan, of the colours' mean values, comes
// again and again after the last: each scan is a pass over the whole picture,
// so their number is bounded, at 100.
TEST_F(JpegCheckTest, AFileOfMoreThanAHundredScansIsRefused) {
  const std::string progressive = make_jpeg(67, 45, JCS_RGB, 3, true);
  const size_t first = progressive.find("\xFF\xDA");
  const std::string scan = progressive.substr(first, progressive.find("\xFF\xDA", first + 1) - first);
  int scans = 0;
  for (size_t at = progressive.find("\xFF\xDA"); at != std::string::npos; at = progressive.find("\xFF\xDA", at + 1))
    ++scans;
  auto with_scans = [&](int count) {
    std::string repeated;
    for (int i = scans; i < count; ++i) repeated += scan;
    return before_the_end(progressive, repeated);
  };
  const std::string good = write("good.jpg", progressive);
  image->load(write("a hundred.jpg", with_scans(100)));
  EXPECT_EQ(image->picture_width(), 67);
  image->load(good);
  const std::string path = write("more.jpg", with_scans(101));
  try {
    image->load(path);
    ADD_FAILURE() << "the load did not raise";
  } catch (const platform::Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "JPEG error #" + std::to_string(JERR_BAD_PROGRESSION) + " в файле \"" + path + "\"");
  }
  EXPECT_EQ(image->file(), good);
}

// The pixels of a checked picture are made at its first paint, and memory can
// still run short then: the paint draws nothing new and the game goes on. The
// child's address space is held to what it holds already, and a little more.
using JpegCheckDeathTest = JpegCheckTest;

TEST_F(JpegCheckDeathTest, MemoryThatRunsShortAtTheFirstPaintDrawsNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto paint_short_of_memory = [this] {
    // Pixels of nearly 16 MB, made at the first paint.
    image->load(write("big.jpg", make_jpeg(2600, 2000, JCS_RGB, 3, false)));
    form.show();
    fixture::limit_address_space(int64_t{4} << 20);
    platform::testing::shown_color(*image, 1, 1);
    fixture::end_child(0);
  };
  EXPECT_EXIT(paint_short_of_memory(), ::testing::ExitedWithCode(0), "");
}

TEST_F(JpegCheckTest, AFileChangedAfterTheLoadShowsOnlyAtTheNextLoad) {
  const std::string logo = platform::read_file_bytes(kBuildData + "images/logo.jpg");
  const std::string menu = platform::read_file_bytes(kBuildData + "buttons/menu_1.jpg");
  struct Case {
    const char* change;
    std::string now;  // the file's contents after the change; empty: removed
  };
  for (const Case& c : {Case{"another picture", menu}, Case{"broken", "not a picture"}, Case{"removed", ""}}) {
    SCOPED_TRACE(c.change);
    const std::string path = write("changing.jpg", logo);
    image->load(path);
    if (c.now.empty())
      platform::delete_file(path);
    else
      platform::write_file_bytes(path, c.now);
    EXPECT_EQ(image->picture_width(), 233);
    EXPECT_EQ(shown(*image), decoded(logo));
  }
  image->load(write("changing.jpg", menu));
  EXPECT_EQ(shown(*image), decoded(menu));
}

}  // namespace
