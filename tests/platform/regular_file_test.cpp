// What the readers of data files, sounds and tracks open: a regular file,
// also through a link, and never a folder, a pipe or a device, however the
// name leads there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/game_fixture.h"

namespace {

// The folder, then enough "../" to climb to the root, where more stay there.
std::string up_to_root(const std::string& dir) {
  std::string path = dir + "/";
  for (auto n = std::count(dir.begin(), dir.end(), '/'); n >= 0; --n) path += "../";
  return path;
}

struct ReaderCase {
  const char* name;
  // Makes what stands at the name in the folder; returns the path to open.
  std::function<std::string(const std::string& dir)> make;
  bool opens;
  const char* why;  // the end of the error when it does not
};
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

const ReaderCase kReaderCases[] = {
    {"RegularFile",
     [](const std::string& dir) {
       platform::write_file_bytes(dir + "/track.wav", "RIFF");
       return dir + "/track.wav";
     },
     true, ""},
    {"LinkToARegularFile",
     [](const std::string& dir) {
       platform::write_file_bytes(dir + "/track.wav", "RIFF");
       EXPECT_EQ(::symlink("track.wav", (dir + "/link.wav").c_str()), 0);
       return dir + "/link.wav";
     },
     true, ""},
    {"Missing", [](const std::string& dir) { return dir + "/none.wav"; }, false, "Нет такого файла или папки"},
    {"LinkToItself",
     [](const std::string& dir) {
       EXPECT_EQ(::symlink("loop.wav", (dir + "/loop.wav").c_str()), 0);
       return dir + "/loop.wav";
     },
     false, "Слишком много уровней символьных ссылок"},
    {"Folder",
     [](const std::string& dir) {
       EXPECT_EQ(::mkdir((dir + "/dir.wav").c_str(), 0700), 0);
       return dir + "/dir.wav";
     },
     false, "Это не обычный файл"},
    // No writer: a blocking open would wait here for ever.
    {"Pipe",
     [](const std::string& dir) {
       EXPECT_EQ(::mkfifo((dir + "/pipe.wav").c_str(), 0600), 0);
       return dir + "/pipe.wav";
     },
     false, "Это не обычный файл"},
    {"LinkToDevZero",
     [](const std::string& dir) {
       EXPECT_EQ(::symlink("/dev/zero", (dir + "/zero").c_str()), 0);
       return dir + "/zero";
     },
     false, "Это не обычный файл"},
    {"DotDotToDevZero", [](const std::string& dir) { return up_to_root(dir) + "dev/zero"; }, false,
     "Это не обычный файл"},
    {"DotDotToATerminal", [](const std::string& dir) { return up_to_root(dir) + "dev/tty"; }, false,
     "Это не обычный файл"},
};

class RegularFileTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RegularFileTest, OpensOnlyARegularFile) {
  const ReaderCase& c = GetParam();
  fixture::TempDir dir;
  const std::string path = c.make(dir.path());
  if (c.opens) {
    const int fd = platform::open_regular_file(path);
    char head[8] = {};
    EXPECT_EQ(::read(fd, head, sizeof head), 4);
    EXPECT_EQ(std::string(head), "RIFF");
    EXPECT_EQ(::close(fd), 0);
    EXPECT_EQ(platform::read_file_bytes(path), "RIFF");
    return;
  }
  try {
    ::close(platform::open_regular_file(path));
    ADD_FAILURE() << "opened";
  } catch (const platform::Error& e) {
    const std::string text = e.what();
    EXPECT_EQ(text, "Не удается открыть файл " + platform::quote(path) + ". " + c.why);
    // Only once refused here: a reader let through would read the device for ever.
    EXPECT_THROW(platform::read_file_bytes(path), platform::Error);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, RegularFileTest, ::testing::ValuesIn(kReaderCases),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

}  // namespace
