#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/services.h"

namespace fixture {

// A folder of its own under `parent`, the system's temporary folder unless
// told, removed at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& parent = "");
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Ends a test's child process (the statement of an EXPECT_EXIT) with `code`,
// first removing the TempDirs the child made, the fixture's among them: the
// child never reaches their destructors. A child forked without a fresh start
// shares its parent's folders and leaves them to the parent.
[[noreturn]] void end_child(int code);

// A file of `size` zero bytes that takes no room on disk and no time to
// write, for files over a reader's size cap.
void sparse_file(const std::string& path, int64_t size);

// Holds the address space to what the process holds now and `more` bytes, so
// that memory runs short in a child process as it would on a small machine.
// Left alone under the address sanitizer, whose shadow memory needs the whole
// address space.
void limit_address_space(int64_t more);

// While it lives, no file may grow past `bytes`: a disk that takes no more.
// A write over it fails with its reason instead of a signal ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(uint64_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  uint64_t before_;
  void (*old_handler_)(int);
};

// A data file as ordered key=value pairs of one section that a test changes
// or drops before the game is built. Starts as the game's own plain source.
class ConfigMap {
 public:
  static ConfigMap game_defaults();   // assets/config.ini, [Game]
  static ConfigMap skill_defaults();  // assets/skill.ini, [Skills]
  void set(const std::string& key, const std::string& value);
  void remove(const std::string& key);
  std::string get(const std::string& key) const;
  // The UTF-8 INI text, the section's header first.
  std::string plain_text() const;

 private:
  static ConfigMap from_asset(const std::string& file, const std::string& section);
  std::string section_;
  std::vector<std::pair<std::string, std::string>> entries_;
};

// The file a ConfigMap becomes: Windows-1251, every line scrambled.
std::string scrambled_file(const std::string& plain_utf8);

// The files the build's generators made under <build>/data, as they listed
// them: paths under data/, the club's tracks in the order of its list.
std::vector<std::string> game_data_files(const std::string& build = TARVEN_BUILD_DIR);

// Lays out <program>/data as the build made it: the generators' files and
// the list of the game's own tracks. Whatever a player keeps beside them in
// <build>/data (tracks, their list, folders, links) is neither read nor copied.
void copy_game_data(const std::string& build, const std::string& program);

class RecordingSound : public platform::SoundPlayer {
 public:
  void play(const std::string& path) override;
  // File names only, in order of playing.
  std::vector<std::string> played;
};

// Builds the whole game, every window in order, from a temporary program
// folder (the scrambled data file, the pictures of the build) and a temporary
// system folder, with the virtual clock and recorders in place of the world.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Write the program folder from `config` and `skill_config` and create every window.
  void start_game();
  // Write the program folder without creating windows.
  void write_program_folder();

  std::vector<std::string> log_file_lines() const;
  std::string program_path(const std::string& relative) const { return program_dir_.path() + "/" + relative; }
  const std::string& system_dir() const { return system_dir_.path(); }

  // Scripts the answer to the next modal window; unscripted windows fail the test.
  void answer_next_modal(std::function<void(platform::Form&)> answer) { answers_.push_back(std::move(answer)); }

  ConfigMap config = ConfigMap::game_defaults();
  ConfigMap skill_config = ConfigMap::skill_defaults();
  platform::VirtualClock clock{1157184000000LL};  // a Wednesday morning, for the log's times
  RecordingSound sound;
  std::vector<std::string> errors;
  std::vector<std::string> moved_windows;
  std::vector<std::string> modal_windows;

 private:
  TempDir program_dir_;
  TempDir system_dir_;
  std::deque<std::function<void(platform::Form&)>> answers_;
  bool started_ = false;
};

}  // namespace fixture
