// A picture file is decoded once per version: its size, modification and
// change times, inode and device. Every load still looks at the file, so a
// changed, removed or broken file shows at the very load that follows the
// change, and a broken one, or one that cannot be opened, is reported once
// for each version of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// jpeglib.h wants FILE and size_t declared first.
#include <jpeglib.h>

#include "app/main.h"
#include "app/windows.h"
#include "platform/application.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/testing.h"
#include "tests/support/game_fixture.h"
#include "tests/support/jpeg_maker.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuildData = std::string(TARVEN_BUILD_DIR) + "/data/";

// A moment long past: a file stamped with it has settled, and a later write
// could not give it the same time again.
constexpr timespec kLongAgo{1500000000, 123456789};

timespec now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return t;
}

timespec later_by_a_nanosecond(timespec t) {
  ++t.tv_nsec;
  return t;
}

void stamp(const std::string& path, timespec when) {
  const timespec times[2] = {when, when};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

ino_t inode(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

timespec changed(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ctim : timespec{};
}

// Writes over the file's contents: the same inode.
void write_in_place(const std::string& path, const std::string& bytes, timespec when) {
  platform::write_file_bytes(path, bytes);
  stamp(path, when);
}

// The same, with the modification time set back, as `touch -r` does: only the
// change time, the kernel's own, tells. A kernel that keeps coarse change times
// gives a new one at its next tick, so the write is done again until it has.
void write_behind_the_same_time(const std::string& path, const std::string& bytes, timespec when) {
  const timespec before = changed(path);
  for (int tries = 0; tries < 1000000; ++tries) {
    write_in_place(path, bytes, when);
    const timespec after = changed(path);
    if (after.tv_sec != before.tv_sec || after.tv_nsec != before.tv_nsec) return;
  }
  ADD_FAILURE() << "the change time stayed";
}

// A new file moved over the name: a new inode.
void replace(const std::string& path, const std::string& bytes, timespec when) {
  const std::string fresh = path + ".new";
  platform::write_file_bytes(fresh, bytes);
  stamp(fresh, when);
  ASSERT_EQ(std::rename(fresh.c_str(), path.c_str()), 0);
}

// A 32 x 32 picture of 24-bit pixels, every one of them the grey `level`.
// Every level gives a file of the same size.
std::string grey_bmp(uint8_t level) {
  std::string bytes = platform::read_file_bytes(kBuildData + "buttons/qe_1.bmp");
  constexpr size_t kPixels = 54;  // where the header says the pixels start
  for (size_t i = kPixels; i < bytes.size(); ++i) bytes[i] = static_cast<char>(level);
  return bytes;
}

platform::Color grey(uint8_t level) { return level | (level << 8) | (level << 16); }

// A picture of one colour, `side` pixels a side: at 4096, a few hundred
// kilobytes on disk and 48 MB of pixels.
std::string flat_jpeg(int side) {
  return fixture::make_jpeg(side, side, JCS_RGB, 3, false, [](int, int, int) -> unsigned char { return 0x80; });
}

timespec a_day_ahead() {
  timespec t = now();
  t.tv_sec += 24 * 60 * 60;
  return t;
}

// Tells whether the file's bytes were read since it was last asked: the
// kernel notes each read of a file, and neither an open nor a look at its times.
class ReadWatch {
 public:
  explicit ReadWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(fd_, 0);
    EXPECT_GE(inotify_add_watch(fd_, path.c_str(), IN_ACCESS), 0) << path;
  }
  ~ReadWatch() { close(fd_); }
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;

  bool read_since() {
    bool read = false;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        read = read || (event->mask & IN_ACCESS) != 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return read;
  }

 private:
  int fd_;
};

constexpr uint8_t kFirst = 0x40;
constexpr uint8_t kSecond = 0xC0;

class PictureCacheTest : public fixture::GameTest {
 protected:
  platform::Form form{"pictures", 300, 200};
  platform::Image* image = form.add<platform::Image>("image", platform::Bounds{0, 0, 10, 10});
};

TEST_F(PictureCacheTest, EachChangeOfTheFileShowsAtTheNextLoad) {
  struct Case {
    const char* change;
    timespec first;  // the time of the picture the image shows first
    std::function<void(const std::string&)> make;
    int shows;                 // the grey level shown after the change, or -1: the load raises
    std::string error_starts;  // the error's text up to the file's name
  };
  const std::vector<Case> cases{
      {"none", kLongAgo, [](const std::string&) {}, kFirst, ""},
      // A new file in the old one's place often takes its freed inode.
      {"contents behind the same size, modification time and inode", kLongAgo,
       [](const std::string& path) { write_behind_the_same_time(path, grey_bmp(kSecond), kLongAgo); }, kSecond, ""},
      {"time, by a nanosecond", kLongAgo,
       [](const std::string& path) { write_in_place(path, grey_bmp(kSecond), later_by_a_nanosecond(kLongAgo)); },
       kSecond, ""},
      {"inode, with the same size and time", kLongAgo,
       [](const std::string& path) {
         const ino_t before = inode(path);
         replace(path, grey_bmp(kSecond), kLongAgo);
         EXPECT_NE(inode(path), before);
       },
       kSecond, ""},
      {"size, with the same time and inode", kLongAgo,
       [](const std::string& path) { write_in_place(path, grey_bmp(kSecond) + '\0', kLongAgo); }, kSecond, ""},
      // A file written a moment ago may be written again within one tick of
      // the file system's clock: same size, time and inode, other contents.
      {"contents, written again within the same tick", now(),
       [](const std::string& path) {
         struct stat st {};
         ASSERT_EQ(stat(path.c_str(), &st), 0);
         write_in_place(path, grey_bmp(kSecond), st.st_mtim);
       },
       kSecond, ""},
      {"removed", kLongAgo, [](const std::string& path) { platform::delete_file(path); }, -1,
       "Не удается открыть файл \""},
      {"a folder in its place", kLongAgo,
       [](const std::string& path) {
         platform::delete_file(path);
         fs::create_directory(path);
       },
       -1, "Не удается открыть файл \""},
      {"broken, same size", kLongAgo,
       [](const std::string& path) {
         write_in_place(path, std::string(grey_bmp(0).size(), 'x'), later_by_a_nanosecond(kLongAgo));
       },
       -1, "Неверный формат рисунка \""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const std::string path = program_path("picture" + std::to_string(++n) + ".bmp");
    write_in_place(path, grey_bmp(kFirst), c.first);
    image->load(path);
    ASSERT_EQ(image->pixel(5, 5), grey(kFirst));
    c.make(path);
    if (c.shows >= 0) {
      image->load(path);
      EXPECT_EQ(image->pixel(5, 5), grey(static_cast<uint8_t>(c.shows)));
      continue;
    }
    try {
      image->load(path);
      ADD_FAILURE() << "the load did not raise";
    } catch (const platform::Error& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.error_starts.size() + path.size() + 1), c.error_starts + path + "\"");
    }
    EXPECT_EQ(image->pixel(5, 5), grey(kFirst)) << "the old picture is kept";
    EXPECT_EQ(image->file(), path);
  }
}

TEST_F(PictureCacheTest, AFileThatFailedShowsAgainOnceItIsBack) {
  const std::string path = program_path("picture.bmp");
  write_in_place(path, grey_bmp(kFirst), kLongAgo);
  image->load(path);
  const std::string aside = path + ".aside";
  ASSERT_EQ(std::rename(path.c_str(), aside.c_str()), 0);
  EXPECT_THROW(image->load(path), platform::Error);
  write_in_place(path, grey_bmp(kSecond), later_by_a_nanosecond(kLongAgo));
  image->load(path);
  EXPECT_EQ(image->pixel(5, 5), grey(kSecond));
  // The very file the first load saw, back under its name.
  ASSERT_EQ(std::rename(aside.c_str(), path.c_str()), 0);
  image->load(path);
  EXPECT_EQ(image->pixel(5, 5), grey(kFirst));
}

TEST_F(PictureCacheTest, ImagesOfOneFileShowTheSamePicture) {
  const std::string path = program_path("logo.jpg");
  fs::copy_file(kBuildData + "images/logo.jpg", path);
  stamp(path, kLongAgo);
  auto* other = form.add<platform::Image>("other", platform::Bounds{0, 0, 10, 10});
  image->load(path);
  other->load(path);
  EXPECT_EQ(other->picture_width(), 233);
  EXPECT_EQ(other->picture_height(), 120);
  for (int y = 0; y < 120; y += 7)
    for (int x = 0; x < 233; x += 7) ASSERT_EQ(other->pixel(x, y), image->pixel(x, y)) << x << "," << y;
}

// A version is settled when either of its times lies more than 3 s from the
// present, back or ahead: a later write stamps the present on the change time.
TEST(PictureSettledTest, EitherTimeFarFromThePresentBackOrAhead) {
  constexpr int64_t kNow = 1700000000;
  struct Case {
    const char* times;
    int64_t modified;  // seconds from the present
    int64_t changed;
    bool settled;
  };
  const std::vector<Case> cases{
      {"both now", 0, 0, false},
      {"both 3 s back", -3, -3, false},
      {"both 3 s ahead", 3, 3, false},
      {"one 3 s back, one 3 s ahead", -3, 3, false},
      {"modification 4 s back", -4, 0, true},
      {"change 4 s back", 0, -4, true},
      {"modification 4 s ahead", 4, 0, true},
      {"change 4 s ahead", 0, 4, true},
      {"both a day ahead", 86400, 86400, true},
      {"both years back", -kNow, -kNow, true},
  };
  for (const Case& c : cases) {
    platform::FileVersion version;
    version.modified_sec = kNow + c.modified;
    version.modified_nsec = 999999999;
    version.changed_sec = kNow + c.changed;
    EXPECT_EQ(platform::settled(version, kNow), c.settled) << c.times;
  }
}

// A settled version is read once and then known by its name's look alone; a
// change is read at the very next load; a file written a moment ago is read
// at every load, as it may change behind the same size, times and inode.
TEST_F(PictureCacheTest, ASettledPictureIsReadOnceAndAChangedOneAgain) {
  struct Case {
    const char* times;
    std::function<timespec()> when;  // the time of each write
    bool read_again;                 // while the file stays as it is
  };
  const std::vector<Case> cases{
      {"long ago", [] { return kLongAgo; }, false},
      // From a machine whose clock runs ahead: the change time is now.
      {"a day ahead", a_day_ahead, false},
      {"a moment ago", now, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.times);
    const std::string path = program_path("read" + std::to_string(++n) + ".bmp");
    const timespec first = c.when();
    write_in_place(path, grey_bmp(kFirst), first);
    ReadWatch reads(path);
    for (int load = 0; load < 3; ++load) {
      image->load(path);
      EXPECT_EQ(reads.read_since(), load == 0 || c.read_again) << "load " << load;
    }
    EXPECT_EQ(image->pixel(5, 5), grey(kFirst));
    write_in_place(path, grey_bmp(kSecond), later_by_a_nanosecond(first));
    for (int load = 0; load < 2; ++load) {
      image->load(path);
      EXPECT_EQ(reads.read_since(), load == 0 || c.read_again) << "changed, load " << load;
    }
    EXPECT_EQ(image->pixel(5, 5), grey(kSecond));
  }
}

// The main menu's buttons, as a player meets a changed or broken picture.
class MenuPictureTest : public fixture::GameTest {
 protected:
  MenuPictureTest() {
    start_game();
    Form1->show();
  }
  std::string over() const { return program_path("data/buttons/menu_2.jpg"); }
};

TEST_F(MenuPictureTest, ANewPictureUnderThePointerShowsAtTheNextMove) {
  stamp(over(), kLongAgo);
  platform::testing::mouse_move(*Form1->game);
  platform::testing::mouse_move(*Form1);
  replace(over(), platform::read_file_bytes(kBuildData + "buttons/main_2.jpg"), kLongAgo);
  platform::testing::mouse_move(*Form1->game);
  EXPECT_TRUE(errors.empty());
  platform::Form scratch{"scratch", 10, 10};
  auto* expected = scratch.add<platform::Image>("expected", platform::Bounds{0, 0, 10, 10});
  expected->load(kBuildData + "buttons/main_2.jpg");
  ASSERT_EQ(Form1->game->picture_width(), expected->picture_width());
  ASSERT_EQ(Form1->game->picture_height(), expected->picture_height());
  for (int y = 0; y < expected->picture_height(); y += 3)
    for (int x = 0; x < expected->picture_width(); x += 3)
      ASSERT_EQ(Form1->game->pixel(x, y), expected->pixel(x, y)) << x << "," << y;
}

TEST_F(MenuPictureTest, ABrokenJpegNamesItsFileAndKeepsThePicture) {
  stamp(over(), kLongAgo);
  platform::testing::mouse_move(*Form1->game);
  platform::testing::mouse_move(*Form1);
  write_in_place(over(), "this is a text file, not a picture\r\n", kLongAgo);
  platform::testing::mouse_move(*Form1->game);
  ASSERT_EQ(errors.size(), 1u);
  // The library's own code, then the file, quoted as the framework's other
  // picture errors quote it; no full stop after the quote.
  const std::string prefix = "JPEG error #";
  const std::string suffix = " в файле \"" + over() + "\"";
  const std::string& shown = errors[0];
  ASSERT_GT(shown.size(), prefix.size() + suffix.size()) << shown;
  EXPECT_TRUE(shown.starts_with(prefix)) << shown;
  EXPECT_TRUE(shown.ends_with(suffix)) << shown;
  const std::string code = shown.substr(prefix.size(), shown.size() - prefix.size() - suffix.size());
  EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << shown;
  EXPECT_EQ(Form1->game->file(), program_path("data/buttons/menu_1.jpg"));
}

// Each move over a button loads its pictures again: a broken one is reported
// at the first move only, until the file changes again. A file written a
// moment ago is read at every move, and still reported once.
TEST_F(MenuPictureTest, ABrokenPictureIsReportedOnceForEachVersion) {
  const std::string junk = "this is a text file, not a picture\r\n";
  std::string other = junk;
  other[0] = 'T';  // the same size
  for (const timespec when : {kLongAgo, now()}) {
    SCOPED_TRACE(when.tv_sec == kLongAgo.tv_sec ? "settled" : "written a moment ago");
    errors.clear();
    write_in_place(over(), junk, when);
    for (int move = 0; move < 3; ++move) {
      platform::testing::mouse_move(*Form1->game);
      platform::testing::mouse_move(*Form1);
    }
    EXPECT_EQ(errors.size(), 1u);
    write_behind_the_same_time(over(), other, when);
    platform::testing::mouse_move(*Form1->game);
    platform::testing::mouse_move(*Form1);
    EXPECT_EQ(errors.size(), 2u) << "a new version of it";
    EXPECT_EQ(Form1->game->file(), program_path("data/buttons/menu_1.jpg"));
  }
}

void pipe_in_place(const std::string& path) {
  fs::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void folder_in_place(const std::string& path) {
  fs::remove(path);
  fs::create_directory(path);
}

// What may stand at a picture's name and cannot be opened.
struct UnopenedCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* why;  // the end of the box, up to its full stop
  // Then something else of no use, and the end of its box.
  std::function<void(const std::string& path)> then = pipe_in_place;
  const char* then_why = "Это не обычный файл";
};
void PrintTo(const UnopenedCase& c, std::ostream* os) { *os << c.name; }

std::vector<UnopenedCase> unopened_cases() {
  std::vector<UnopenedCase> cases{
      {"Missing", [](const std::string&) {}, "Нет такого файла или папки"},
      {"Folder", [](const std::string& path) { fs::create_directory(path); }, "Это не обычный файл"},
      {"Pipe", [](const std::string& path) { EXPECT_EQ(mkfifo(path.c_str(), 0600), 0); }, "Это не обычный файл",
       folder_in_place},
      {"LinkToItself",
       [](const std::string& path) { EXPECT_EQ(symlink(fs::path(path).filename().c_str(), path.c_str()), 0); },
       "Слишком много уровней символьных ссылок"},
      {"LinkToDevZero", [](const std::string& path) { EXPECT_EQ(symlink("/dev/zero", path.c_str()), 0); },
       "Это не обычный файл"},
      // The link stays as it is: only the reason tells the two apart.
      {"LinkIntoAMissingFolder", [](const std::string& path) { EXPECT_EQ(symlink("gone/x.jpg", path.c_str()), 0); },
       "Нет такого файла или папки",
       [](const std::string& path) {
         platform::write_file_bytes(fs::path(path).replace_filename("gone").string(), "not a folder\n");
       },
       "Это не папка"},
  };
  // The superuser reads it all the same.
  if (geteuid() != 0) {
    cases.push_back({"Unreadable",
                     [](const std::string& path) {
                       platform::write_file_bytes(path, "unread");
                       EXPECT_EQ(chmod(path.c_str(), 0), 0);
                     },
                     "Отказано в доступе"});
  }
  return cases;
}

class UnopenedPictureTest : public fixture::GameTest, public ::testing::WithParamInterface<UnopenedCase> {
 protected:
  // Built without start_game, so the fixture would not.
  void TearDown() override { platform::app().destroy_forms(); }
  std::string menu() const { return program_path("data/buttons/menu_1.jpg"); }
  void move_over_the_buttons() {
    for (int move = 0; move < 3; ++move) {
      platform::testing::mouse_move(*Form1->game);
      platform::testing::mouse_move(*Form1);
    }
  }
  std::string box(const char* why) const { return "Не удается открыть файл \"" + menu() + "\". " + why + "."; }
};

// The main menu's fourteen controls load one picture, and each move of the
// pointer over a button loads it again: one box while the file stays as it
// is. Whatever then stands at the name is looked at afresh.
TEST_P(UnopenedPictureTest, IsOneBoxWhileItStaysAsItIs) {
  const UnopenedCase& c = GetParam();
  write_program_folder();
  platform::delete_file(menu());
  c.make(menu());
  create_game_windows();
  Form1->show();
  move_over_the_buttons();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], box(c.why));
  // Something else of no use, told as the first was.
  c.then(menu());
  move_over_the_buttons();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], box(c.then_why));
  fs::remove(menu());
  fs::copy_file(kBuildData + "buttons/menu_1.jpg", menu());
  move_over_the_buttons();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(Form1->game->file(), menu());
  EXPECT_EQ(Form1->game->picture_width(), 220);
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnopenedPictureTest, ::testing::ValuesIn(unopened_cases()),
                         [](const ::testing::TestParamInfo<UnopenedCase>& info) {
                           return std::string(info.param.name);
                         });

// A picture file over 64 MB is refused by its size alone, before a byte of it
// is read, and reported once for each version as a broken one is.
TEST_F(MenuPictureTest, APictureOverItsCapIsRefusedUnread) {
  const std::string refused = "Не удается открыть файл \"" + over() + "\". Файл больше 64 МБ.";
  struct Case {
    int64_t size;
    std::string starts;  // what the box says, up to its end or its code
  };
  const std::vector<Case> cases{
      {int64_t{64} << 20, "JPEG error #"},  // read, and found to be no picture
      {(int64_t{64} << 20) + 1, refused},
      {int64_t{64} << 30, refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    errors.clear();
    fixture::sparse_file(over(), c.size);
    for (int move = 0; move < 3; ++move) {
      platform::testing::mouse_move(*Form1->game);
      platform::testing::mouse_move(*Form1);
    }
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_TRUE(errors[0].starts_with(c.starts)) << errors[0];
    if (c.starts == refused) {
      EXPECT_EQ(errors[0], refused);
    }
    EXPECT_EQ(Form1->game->file(), program_path("data/buttons/menu_1.jpg"));
  }
}

// The start's controls load one button picture dozens of times. A big one
// written a moment ago has not settled: it is read at each of those loads,
// and decoded once, so the start fits in 250 MB more than the process holds.
// The child builds the game and shows the main menu under that limit.
using PictureMemoryDeathTest = PictureCacheTest;

TEST_F(PictureMemoryDeathTest, AnUnsettledPictureIsDecodedOnceForAllItsControls) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto start_within_250_mb = [this] {
    write_program_folder();
    const std::string menu = program_path("data/buttons/menu_1.jpg");
    platform::write_file_bytes(menu, flat_jpeg(4096));
    fixture::limit_address_space(int64_t{250} << 20);
    create_game_windows();
    Form1->show();
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    fixture::end_child(errors.empty() && Form1->game->picture_width() == 4096 ? 0 : 1);
  };
  EXPECT_EXIT(start_within_250_mb(), ::testing::ExitedWithCode(0), "");
}

// Memory that runs short while a picture is decoded is that picture's error,
// naming its file as a file that cannot be opened does, and told once for the
// version, as a broken file is.
TEST_F(PictureMemoryDeathTest, MemoryThatRunsShortAtTheLoadNamesTheFileOnce) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps the whole address space";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string path = program_path("big.jpg");
  platform::write_file_bytes(path, flat_jpeg(4096));
  auto load_short_of_memory = [&] {
    fixture::limit_address_space(int64_t{16} << 20);
    std::vector<std::string> told;
    for (int load = 0; load < 3; ++load) {
      try {
        image->load(path);
      } catch (const platform::Error& e) {
        told.push_back(e.what());
      }
    }
    for (const std::string& text : told) std::fprintf(stderr, "%s\n", text.c_str());
    const std::vector<std::string> expected{"Не удается открыть файл \"" + path + "\". Недостаточно памяти"};
    fixture::end_child(told == expected && image->empty() ? 0 : 1);
  };
  EXPECT_EXIT(load_short_of_memory(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
