#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

}  // namespace
