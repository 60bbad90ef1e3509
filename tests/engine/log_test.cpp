#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "engine/class.h"
#include "platform/application.h"
#include "platform/files.h"
#include "tests/support/game_fixture.h"

namespace {

const std::vector<std::string> kHeader = {
    "------- ТАРВЕН 2 -------",   "Инициализация движка...",       "OK",
    "Загружены текстуры...",      "Double Buffer Initializing...", "OK",
    "Double Buffer Initialized!",
};
const std::vector<std::string> kClosing = {"Движок полностью инициализирован!",
                                           "---------------------------------------"};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class EventLogTest : public fixture::GameTest {
 protected:
  void SetUp() override { start_game(); }

  std::string log_path() const { return system_dir() + "/TarvenLog.log"; }

  // An event line is the message, "  -  " and the local time of the clock at
  // ms; the time is compared by its fields so that no time zone is assumed.
  static void expect_event(const std::string& line, const std::string& message, int64_t ms) {
    const size_t separator = line.rfind("  -  ");
    ASSERT_NE(separator, std::string::npos) << line;
    EXPECT_EQ(line.substr(0, separator), message);
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char wanted[16];
    std::snprintf(wanted, sizeof wanted, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    EXPECT_EQ(line.substr(separator + 5), wanted) << line;
  }
};

// The loader writes no file; the first event of start-up, device
// management's first refresh, writes the header, the closing lines and itself.
TEST_F(EventLogTest, FirstEventWritesHeaderClosingLinesAndTimedLine) {
  const auto lines = log_file_lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines, tarv->log_lines.lines);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), joined(kHeader, kClosing));
  expect_event(lines[9], "Обновление устройств...", clock.now_ms());
  struct stat st {};
  ASSERT_EQ(::stat(log_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the log is the player's alone";
}

TEST_F(EventLogTest, TimeIsTheVirtualClocksLocalTime) {
  const int64_t start = clock.now_ms();
  tarv->write_log("x");
  clock.advance(1000);
  tarv->write_log("y");
  const auto lines = log_file_lines();
  ASSERT_EQ(lines.size(), 12u);
  expect_event(lines[10], "x", start);
  expect_event(lines[11], "y", start + 1000);
  EXPECT_NE(lines[10].substr(lines[10].size() - 2), lines[11].substr(lines[11].size() - 2)) << "seconds must move";
}

TEST_F(EventLogTest, MessageContainingTheSeparatorIsWrittenUnchanged) {
  tarv->write_log("a  -  b");
  expect_event(log_file_lines().back(), "a  -  b", clock.now_ms());
}

TEST_F(EventLogTest, EveryWriteReplacesTheWholeFileKeepingOrderWithinASecond) {
  platform::write_file_bytes(log_path(), "previous run\r\n");
  tarv->write_log("first");
  tarv->write_log("second");
  const auto lines = log_file_lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines, tarv->log_lines.lines);
  expect_event(lines[10], "first", clock.now_ms());
  expect_event(lines[11], "second", clock.now_ms());
}

TEST_F(EventLogTest, UnwritableSystemFolderNeverStopsTheGame) {
  // chmod does not stop root; a folder that does not exist stops everyone.
  const bool root = geteuid() == 0;
  const std::string path = tarv->log_path;
  if (root) {
    tarv->log_path = system_dir() + "/missing/TarvenLog.log";
  } else {
    // Start-up wrote the file already; a folder that takes no new file stops the next.
    std::remove(path.c_str());
    ASSERT_EQ(chmod(system_dir().c_str(), 0500), 0);
  }

  tarv->write_log("x");
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_FALSE(platform::file_exists(tarv->log_path));
  expect_event(tarv->log_lines.lines.back(), "x", clock.now_ms());

  // Once the folder can be written again, the next event brings the whole log.
  if (root) {
    tarv->log_path = path;
  } else {
    ASSERT_EQ(chmod(system_dir().c_str(), 0700), 0);
  }
  tarv->write_log("y");
  const auto lines = log_file_lines();
  ASSERT_EQ(lines.size(), 12u);
  expect_event(lines[10], "x", clock.now_ms());
  expect_event(lines[11], "y", clock.now_ms());
}

// A full disk takes no line: the log made for it is taken away again rather
// than left empty, and the first line written once there is room brings the
// whole log. A file size limit of nothing stands in for the full disk.
TEST_F(EventLogTest, AFullDiskLeavesNoEmptyLog) {
  std::remove(log_path().c_str());
  {
    const fixture::FileSizeLimit full(0);
    tarv->write_log("x");
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_FALSE(platform::file_exists(log_path()));
  struct stat st {};
  EXPECT_NE(::lstat(log_path().c_str(), &st), 0) << "nothing at all at its name";

  tarv->write_log("y");
  const auto lines = log_file_lines();
  ASSERT_EQ(lines.size(), 12u);
  expect_event(lines[10], "x", clock.now_ms());
  expect_event(lines[11], "y", clock.now_ms());
}

TEST_F(EventLogTest, DestroyingTheWindowsClosesTheLog) {
  platform::app().destroy_forms();
  const auto lines = log_file_lines();
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), joined(kHeader, kClosing));
  expect_event(lines[lines.size() - 2], "Завершение...", clock.now_ms());
  expect_event(lines.back(), std::string(28, '='), clock.now_ms());
}

}  // namespace
