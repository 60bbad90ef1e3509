/*
 * Tests platform::system_folder, which takes the game's folder from TARVEN_SYSTEM_DIR or else from
 * XDG_STATE_HOME, creating it when it is missing. SystemFolderTest points both variables into a
 * temporary folder and restores them afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "tests/support/game_fixture.h"

namespace {

mode_t mode_of(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  // Keeps only the permission bits and drops the file-type bits; after a failed stat the zeroed
  // struct gives 0.
  return st.st_mode & 0777;
}

// Restores the environment the fixture and the other tests rely on.
class SystemFolderTest : public ::testing::Test {
 protected:
  ~SystemFolderTest() override {
    unsetenv("TARVEN_SYSTEM_DIR");
    if (had_xdg_)
      setenv("XDG_STATE_HOME", xdg_.c_str(), 1);
    else
      unsetenv("XDG_STATE_HOME");
  }
  fixture::TempDir temp;
  // Declared before xdg_, whose initialiser reads it.
  bool had_xdg_ = std::getenv("XDG_STATE_HOME") != nullptr;
  std::string xdg_ = had_xdg_ ? std::getenv("XDG_STATE_HOME") : "";
};

TEST_F(SystemFolderTest, TheVariableNamesAPrivateFolderThatIsCreated) {
  const std::string wanted = temp.path() + "/a/b/tarven";
  // The trailing slash must be dropped from the returned path, and the missing a/b parents
  // created.
  setenv("TARVEN_SYSTEM_DIR", (wanted + "/").c_str(), 1);
  EXPECT_EQ(platform::system_folder(), wanted);
  EXPECT_EQ(mode_of(wanted), 0700u);
}

TEST_F(SystemFolderTest, WithoutItTheStateFolderHoldsTheGamesFolder) {
  unsetenv("TARVEN_SYSTEM_DIR");
  setenv("XDG_STATE_HOME", temp.path().c_str(), 1);
  EXPECT_EQ(platform::system_folder(), temp.path() + "/tarven2");
  EXPECT_EQ(mode_of(temp.path() + "/tarven2"), 0700u);
}

TEST_F(SystemFolderTest, AnExistingFolderOfOursOnlyWeWriteIsUsedAsItStands) {
  const std::string readable = temp.path() + "/readable";
  ASSERT_EQ(::mkdir(readable.c_str(), 0755), 0);
  // chmod after mkdir because the process umask may have stripped bits from the mode mkdir was
  // given.
  ASSERT_EQ(::chmod(readable.c_str(), 0755), 0);
  setenv("TARVEN_SYSTEM_DIR", readable.c_str(), 1);
  EXPECT_EQ(platform::system_folder(), readable);
  EXPECT_EQ(mode_of(readable), 0755u);
}

}  // namespace
