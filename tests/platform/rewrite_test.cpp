#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/game_fixture.h"

namespace {

// A rewrite leaves exactly the new bytes, whatever the file held before.
struct RewriteCase {
  const char* name;
  const char* before;  // nullptr: no file yet
  const char* after;
};
void PrintTo(const RewriteCase& row, std::ostream* os) { *os << row.name; }

const RewriteCase kRewriteCases[] = {
    {"NewFile", nullptr, "line\r\n"},
    {"Longer", "line\r\n", "line\r\nnext\r\n"},
    {"ShorterThanAStaleFile", "an old log of a longer run\r\n", "new\r\n"},
    {"Empty", "old\r\n", ""},
};

class RewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTest, LeavesExactlyTheNewBytes) {
  const RewriteCase& c = GetParam();
  fixture::TempDir dir;
  const std::string path = dir.path() + "/log";
  if (c.before) platform::rewrite_private_file(path, c.before);
  platform::rewrite_private_file(path, c.after);
  EXPECT_EQ(platform::read_file_bytes(path), c.after);
}

INSTANTIATE_TEST_SUITE_P(Files, RewriteTest, ::testing::ValuesIn(kRewriteCases),
                         [](const ::testing::TestParamInfo<RewriteCase>& info) {
                           return std::string(info.param.name);
                         });

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string contents_or_none(const std::string& path) {
  return platform::file_exists(path) ? platform::read_file_bytes(path) : "(none)";
}

// A private file appears at its name only whole: until it is renamed into
// place the name holds what it held, and the file made beside it is the
// player's alone.
TEST(PrivateFileTest, AppearsAtItsNameOnlyWhole) {
  fixture::TempDir dir;
  const std::string path = dir.path() + "/config.pc";
  platform::write_file_bytes(path, "stale\r\n");
  std::map<std::string, std::string> seen;
  platform::create_private_file(path, "[Game]\r\nMoney=5\r\n", [&](const std::string& step) {
    seen[step] = contents_or_none(path);
    for (const std::string& name : names_in(dir.path())) {
      struct stat st {};
      ASSERT_EQ(::lstat((dir.path() + "/" + name).c_str(), &st), 0);
      if (name != "config.pc") {
        EXPECT_EQ(st.st_mode & 0777, 0600u) << step << ": " << name;
      }
    }
  });
  const std::map<std::string, std::string> wanted = {
      {"made", "stale\r\n"}, {"written", "stale\r\n"}, {"in place", "[Game]\r\nMoney=5\r\n"}};
  EXPECT_EQ(seen, wanted);
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"config.pc"});
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A write on a full disk takes away the file it made, and nothing else: not
// a file that stood at the name before, not one put at the name of the file
// made while it was being written.
struct FailedWriteCase {
  const char* name;
  bool log;            // rewrite_private_file, else create_private_file
  const char* before;  // at the name; nullptr: nothing
  bool taken;          // the file made moved away and another put at its name
};

void PrintTo(const FailedWriteCase& c, std::ostream* os) { *os << c.name; }

class FailedWriteTest : public ::testing::TestWithParam<FailedWriteCase> {};

TEST_P(FailedWriteTest, RemovesOnlyTheFileItMade) {
  const FailedWriteCase& c = GetParam();
  fixture::TempDir dir;
  fixture::TempDir aside;
  const std::string path = dir.path() + "/file";
  if (c.before) platform::write_file_bytes(path, c.before);
  std::string taken_name;
  ino_t taken_inode = 0;
  const platform::StepHook take = [&](const std::string& step) {
    if (step != "made" || !c.taken) return;
    for (const std::string& name : names_in(dir.path()))
      if (c.log || name != "file") taken_name = name;
    const std::string made = dir.path() + "/" + taken_name;
    ASSERT_EQ(::rename(made.c_str(), (aside.path() + "/made").c_str()), 0);
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    taken_inode = st.st_ino;
    ::close(fd);
  };
  std::string error;
  {
    const fixture::FileSizeLimit full(0);
    try {
      if (c.log) {
        platform::rewrite_private_file(path, "line\r\n", take);
      } else {
        platform::create_private_file(path, "[Game]\r\n", take);
      }
    } catch (const platform::Error& e) {
      error = e.what();
    }
  }
  EXPECT_EQ(error, "Ошибка записи в файл \"" + path + "\". Файл слишком велик");

  std::vector<std::string> wanted;
  if (c.before) wanted.push_back("file");
  if (c.taken) wanted.push_back(taken_name);
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  EXPECT_EQ(names_in(dir.path()), wanted);
  if (c.before) {
    EXPECT_EQ(contents_or_none(path), c.before);
  }
  if (c.taken) {
    struct stat st {};
    ASSERT_EQ(::lstat((dir.path() + "/" + taken_name).c_str(), &st), 0) << "what was put at the name is gone";
    EXPECT_EQ(st.st_ino, taken_inode);
  }
}

const FailedWriteCase kFailedWrites[] = {
    {"Copy", false, nullptr, false},
    {"CopyOverAStaleOne", false, "stale\r\n", false},
    {"CopyWhoseNameWasTaken", false, nullptr, true},
    {"NewLog", true, nullptr, false},
    {"LogOfAnEarlierRun", true, "earlier run\r\n", false},
    {"NewLogWhoseNameWasTaken", true, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Files, FailedWriteTest, ::testing::ValuesIn(kFailedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
