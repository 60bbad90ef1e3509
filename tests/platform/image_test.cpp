/*
 * Tests platform::Image loading. Pictures are copied from the build's data folder into the program
 * folder under names the test chooses, and their sizes are checked. Every failing load goes
 * through load_fails_keeping_picture. It first loads a known 220×37 picture, then requires a
 * platform::Error and checks that the earlier picture and file name remain. JPEG failures must
 * report "JPEG error #" with the library's number and the quoted path.
 */
#include <gtest/gtest.h>
#include <jerror.h>

#include <filesystem>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/form.h"
#include "tests/support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuildData = std::string(TARVEN_BUILD_DIR) + "/data/";

// "JPEG error #<the library's code>", then the file, quoted.
bool is_jpeg_error(const std::string& message, const std::string& file) {
  const std::string prefix = "JPEG error #";
  const std::string suffix = " в файле \"" + file + "\"";
  // At least one character must lie between prefix and suffix; a message with no number after '#'
  // fails here.
  if (message.size() <= prefix.size() + suffix.size()) return false;
  if (!message.starts_with(prefix) || !message.ends_with(suffix)) return false;
  const std::string code = message.substr(prefix.size(), message.size() - prefix.size() - suffix.size());
  // The number must be digits only: "55" passes, "5a" fails.
  return code.find_first_not_of("0123456789") == std::string::npos;
}

// The start of a progressive JPEG up to its first scan: all the decoder reads
// before it sizes its buffers. Three components, no subsampling.
std::string progressive_header(int width, int height) {
  // Two bytes, high first: 4097 becomes 0x10 then 0x01.
  auto be16 = [](int v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; };
  // The length 17 counts the bytes after the marker: 2+1+2+2+1, then three 3-byte component
  // entries.
  std::string frame = "\xFF\xC2" + be16(17) + "\x08" + be16(height) + be16(width) + "\x03";
  for (char id : {'\x01', '\x02', '\x03'}) frame += std::string{id, '\x11', '\x00'};
  std::string scan = "\xFF\xDA" + be16(12) + "\x03";
  for (char id : {'\x01', '\x02', '\x03'}) scan += std::string{id, '\x00'};
  scan += std::string("\x00\x00\x00", 3);
  return "\xFF\xD8" + frame + scan;
}

class ImageTest : public fixture::GameTest {
 protected:
  // A copy of a picture of the build under a name of the test's choosing.
  std::string copy_picture(const std::string& from, const std::string& to) {
    const std::string path = program_path(to);
    // overwrite_existing lets a test reuse a name, as the changing-file test and the huge-header
    // loop do.
    fs::copy_file(kBuildData + from, path, fs::copy_options::overwrite_existing);
    return path;
  }

  // Loads a good picture, then expects the load of `path` to raise and keep it.
  std::string load_fails_keeping_picture(const std::string& path) {
    // Loading a good picture first gives the failed load something to keep.
    const std::string good = copy_picture("buttons/menu_1.jpg", "good.jpg");
    image->load(good);
    std::string message;
    try {
      image->load(path);
      // Only platform::Error is caught; any other exception escapes and fails the test.
      ADD_FAILURE() << "loading " << path << " did not raise";
    } catch (const platform::Error& e) {
      message = e.what();
    }
    // menu_1.jpg is 220×37, as the size test shows.
    EXPECT_EQ(image->picture_width(), 220) << path;
    EXPECT_EQ(image->picture_height(), 37) << path;
    EXPECT_EQ(image->file(), good) << path;
    return message;
  }

  platform::Form form{"pictures", 300, 200};
  // Declared after form, whose add it calls.
  platform::Image* image = form.add<platform::Image>("image", platform::Bounds{0, 0, 10, 10});
};

TEST_F(ImageTest, LoadsJpegAndBmpWithTheirSizes) {
  struct Case {
    const char* from;
    const char* to;
    int width;
    int height;
  };
  // LOGO.JPG checks that an upper-case extension is still recognised.
  for (const auto& c : std::vector<Case>{{"buttons/menu_1.jpg", "menu_1.jpg", 220, 37},
                                         {"images/logo.jpg", "LOGO.JPG", 233, 120},
                                         {"buttons/qe_1.bmp", "qe_1.bmp", 32, 32}}) {
    const std::string path = copy_picture(c.from, c.to);
    image->load(path);
    EXPECT_FALSE(image->empty()) << c.to;
    EXPECT_EQ(image->picture_width(), c.width) << c.to;
    EXPECT_EQ(image->picture_height(), c.height) << c.to;
    EXPECT_EQ(image->file(), path);
  }
}

TEST_F(ImageTest, LoadsStraightFromTheBuildsData) {
  image->load(kBuildData + "buttons/menu_1.jpg");
  EXPECT_EQ(image->picture_width(), 220);
  EXPECT_EQ(image->picture_height(), 37);
}

TEST_F(ImageTest, ACorruptJpegRaisesTheLibrarysErrorNumberAndKeepsThePicture) {
  const std::string path = program_path("broken.jpg");
  // Plain text under a .jpg name, which must still be reported as a JPEG error.
  platform::write_file_bytes(path, "this is a text file, not a picture\r\n");
  const std::string message = load_fails_keeping_picture(path);
  EXPECT_TRUE(is_jpeg_error(message, path)) << message;
}

TEST_F(ImageTest, ATruncatedJpegRaisesAndKeepsThePicture) {
  const std::string whole = platform::read_file_bytes(kBuildData + "images/logo.jpg");
  const std::string path = program_path("cut.jpg");
  // Only the first 20 bytes of a real JPEG.
  platform::write_file_bytes(path, whole.substr(0, 20));
  const std::string message = load_fails_keeping_picture(path);
  EXPECT_TRUE(is_jpeg_error(message, path)) << message;
}

TEST_F(ImageTest, AHeaderClaimingAHugePictureIsRefusedAtTheLoad) {
  struct Case {
    int width;
    int height;
    int code;
  };
  // Past 4096 a side, refused at the header; at 4096 the header passes, and
  // the file's next fault, its missing tables, is the one reported.
  for (const Case& c : {Case{4097, 16, JERR_IMAGE_TOO_BIG}, Case{16, 4097, JERR_IMAGE_TOO_BIG},
                        Case{65500, 65500, JERR_IMAGE_TOO_BIG}, Case{4096, 4096, JERR_NO_QUANT_TABLE}}) {
    // The same file is rewritten for each case.
    const std::string path = program_path("huge.jpg");
    platform::write_file_bytes(path, progressive_header(c.width, c.height));
    // The message must match exactly, with the code taken from jerror.h.
    EXPECT_EQ(load_fails_keeping_picture(path), "JPEG error #" + std::to_string(c.code) + " в файле \"" + path + "\"")
        << c.width << "x" << c.height;
  }
}

TEST_F(ImageTest, AMissingFileRaisesAndKeepsThePicture) { load_fails_keeping_picture(program_path("absent.jpg")); }

TEST_F(ImageTest, AnUnknownExtensionRaisesAndKeepsThePicture) {
  // A real JPEG under a .gif name: the extension, not the content, is expected to decide.
  load_fails_keeping_picture(copy_picture("buttons/menu_1.jpg", "menu.gif"));
}

TEST_F(ImageTest, EveryLoadReadsTheFileAgain) {
  const std::string path = copy_picture("buttons/menu_1.jpg", "changing.jpg");
  image->load(path);
  EXPECT_EQ(image->picture_width(), 220);
  // The file is overwritten between loads, and the second load must see the new 233×120 picture.
  copy_picture("images/logo.jpg", "changing.jpg");
  image->load(path);
  EXPECT_EQ(image->picture_width(), 233);
  EXPECT_EQ(image->picture_height(), 120);
}

TEST_F(ImageTest, CopyTakesThePictureAndTheFileName) {
  const std::string path = copy_picture("images/logo.jpg", "logo.jpg");
  image->load(path);
  auto* other = form.add<platform::Image>("other", platform::Bounds{0, 0, 10, 10});
  other->copy_from(*image);
  EXPECT_EQ(other->picture_width(), 233);
  EXPECT_EQ(other->file(), path);
  // Matching pixels show the picture itself was copied, not only its size.
  EXPECT_EQ(other->pixel(5, 5), image->pixel(5, 5));
}

}  // namespace
