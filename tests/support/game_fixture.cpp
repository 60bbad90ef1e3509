/*
 * Builds the test harness that every game test runs on: temporary folders, caps on file size and
 * address space, editable copies of the game's INI assets, and a fixture that swaps the platform
 * services for a virtual clock and recorders. Each TempDir is registered with the process that
 * made it, so that a forked child can remove its own folders before _Exit while the parent's
 * folders are left alone. GameTest installs the services in its constructor. start_game then
 * writes the program folder (data copied from the build, config files scrambled from the
 * ConfigMaps) before creating windows. The destructor tears the windows down, checks that every
 * scripted modal answer was used, and resets the services.
 */
#include "tests/support/game_fixture.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "engine/scramble.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace fixture {

void sparse_file(const std::string& path, int64_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // ASSERT_GE returns from this void function on failure, so ftruncate and close are skipped when
  // open fails.
  ASSERT_GE(fd, 0) << path;
  EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0) << path;
  ::close(fd);
}

void limit_address_space([[maybe_unused]] int64_t more) {
#if !defined(__SANITIZE_ADDRESS__)
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    // The first field of statm is the whole program size in pages; if it cannot be read, pages
    // stays 0 and the cap is `more` alone.
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  // With 50000 pages of 4096 bytes and `more` of 1048576, the cap is 204800000 + 1048576 bytes.
  const rlim_t limit =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + static_cast<rlim_t>(more);
  // The hard limit is lowered too, and an unprivileged process cannot raise it again, so the cap
  // lasts until the process ends.
  const struct rlimit cap = {limit, limit};
  ::setrlimit(RLIMIT_AS, &cap);
#endif
}

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
  struct rlimit limit {};
  EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit is saved and changed; the hard limit stays, which lets the destructor
  // raise the soft one back.
  before_ = limit.rlim_cur;
  // The signal is ignored before the limit drops, so no write in between can be killed by SIGXFSZ.
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = bytes;
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
  struct rlimit limit {};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // The limit is restored before the old handler, the reverse of construction.
  limit.rlim_cur = before_;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, old_handler_);
}

namespace {

// Every TempDir alive, with the process that made it.
std::vector<std::pair<pid_t, std::string>>& live_dirs() {
  // Kept as pairs because a forked child inherits the parent's entries and must tell them apart by
  // pid.
  static std::vector<std::pair<pid_t, std::string>> dirs;
  return dirs;
}

void remove_dir(const std::string& path) {
  std::error_code ignored;
  // Owner rights are added first so that folders a test made unreadable can still be entered and
  // emptied; errors are swallowed because this runs in destructors.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path, ignored);
}

}  // namespace

TempDir::TempDir(const std::string& parent) {
  std::string pattern =
      ((parent.empty() ? fs::temp_directory_path() : fs::path(parent)) / "tarven-test-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, hence the mutable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  live_dirs().emplace_back(::getpid(), path_);
}

TempDir::~TempDir() {
  remove_dir(path_);
  std::erase(live_dirs(), std::pair(::getpid(), path_));
}

void end_child(int code) {
  // Only this process's folders are removed, and _Exit skips destructors, so this removal is the
  // only cleanup the child gets.
  for (const auto& [pid, path] : live_dirs())
    if (pid == ::getpid()) remove_dir(path);
  std::_Exit(code);
}

ConfigMap ConfigMap::game_defaults() { return from_asset("config.ini", "Game"); }

ConfigMap ConfigMap::skill_defaults() { return from_asset("skill.ini", "Skills"); }

// Each line is split at its first '=', so values may hold '='. Lines without one (the header,
// blanks) are dropped, and nothing is trimmed.
ConfigMap ConfigMap::from_asset(const std::string& file, const std::string& section) {
  ConfigMap map;
  map.section_ = section;
  platform::StringList lines;
  lines.set_text(platform::read_file_bytes(std::string(TARVEN_SOURCE_DIR) + "/assets/" + file));
  for (const auto& line : lines.lines) {
    size_t eq = line.find('=');
    if (eq != std::string::npos) map.entries_.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return map;
}

void ConfigMap::set(const std::string& key, const std::string& value) {
  // Order is kept: the first matching key is updated in place, or the pair is appended. remove
  // drops every duplicate.
  for (auto& [k, v] : entries_)
    if (k == key) {
      v = value;
      return;
    }
  entries_.emplace_back(key, value);
}

void ConfigMap::remove(const std::string& key) {
  std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
}

std::string ConfigMap::get(const std::string& key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return v;
  // A missing key reads as an empty string, just like a key whose value is empty.
  return {};
}

std::string ConfigMap::plain_text() const {
  // Section Game with a=1 gives "[Game]\na=1\n".
  std::string out = "[" + section_ + "]\n";
  for (const auto& [k, v] : entries_) out += k + "=" + v + "\n";
  return out;
}

std::string scrambled_file(const std::string& plain_utf8) {
  platform::StringList lines;
  lines.set_text(plain_utf8);
  std::string out;
  // Every line, the last included, ends in CRLF after the cp1251 conversion and scrambling.
  for (const auto& line : lines.lines) out += xor_scramble(platform::utf8_to_cp1251(line), kDataKey) + "\r\n";
  return out;
}

// With no '/', rfind gives npos, and npos+1 wraps to 0, so the whole path is kept; "sound/x.wav"
// gives "x.wav".
void RecordingSound::play(const std::string& path) { played.push_back(path.substr(path.rfind('/') + 1)); }

GameTest::GameTest() {
  setenv("TARVEN_SYSTEM_DIR", system_dir_.path().c_str(), 1);
  platform::Services& s = platform::services();
  // Defaults first, so nothing from an earlier test is left behind.
  s = platform::Services{};
  s.clock = &clock;
  s.sound = &sound;
  s.program_dir = program_dir_.path();
  s.error_box = [this](const std::string& text) { errors.push_back(text); };
  s.window_mover = [this](platform::Form& form) { moved_windows.push_back(form.name()); };
  s.modal_responder = [this](platform::Form& form) {
    modal_windows.push_back(form.name());
    if (answers_.empty()) {
      ADD_FAILURE() << "modal window " << form.name() << " opened without a scripted answer";
      return;
    }
    // Answers run in FIFO order; popping before the call lets a nested modal take the next answer.
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    answer(form);
  };
}

GameTest::~GameTest() {
  // Windows exist only after start_game, and they go before the services they use are reset.
  if (started_) platform::app().destroy_forms();
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted modal answers were not used";
  platform::services() = platform::Services{};
  unsetenv("TARVEN_SYSTEM_DIR");
}

std::vector<std::string> game_data_files(const std::string& build) {
  std::vector<std::string> files;
  for (const char* name : {"/data/.art-files", "/data/.sound-files"}) {
    platform::StringList list;
    list.load_from_file(build + name, platform::Encoding::Raw);
    for (const std::string& file : list.lines)
      if (!file.empty()) files.push_back(file);
  }
  return files;
}

void copy_game_data(const std::string& build, const std::string& program) {
  const fs::path from = fs::path(build) / "data";
  const fs::path to = fs::path(program) / "data";
  platform::StringList tracks;
  for (const std::string& file : game_data_files(build)) {
    fs::create_directories((to / file).parent_path());
    fs::copy_file(from / file, to / file, fs::copy_options::overwrite_existing);
    // Six is the length of "music/"; "music/a.mp3" gives "a.mp3".
    if (file.starts_with("music/")) tracks.lines.push_back(file.substr(6));
  }
  // The list as the generator first writes it: the game's tracks, one a line.
  tracks.save_to_file((to / "music" / "clublist.txt").string(), platform::Encoding::Raw);
}

void GameTest::write_program_folder() {
  const fs::path build(TARVEN_BUILD_DIR);
  const fs::path program(program_dir_.path());
  copy_game_data(build.string(), program.string());
  // Overwriting lets the folder be written again after a test changes the config.
  fs::copy_file(build / "instruct.pf", program / "instruct.pf", fs::copy_options::overwrite_existing);
  platform::write_file_bytes((program / "config.pc").string(), scrambled_file(config.plain_text()));
  platform::write_file_bytes((program / "skill.pc").string(), scrambled_file(skill_config.plain_text()));
}

void GameTest::start_game() {
  write_program_folder();
  // Set before creating windows, so the destructor also destroys a partly built set.
  started_ = true;
  create_game_windows();
}

std::vector<std::string> GameTest::log_file_lines() const {
  platform::StringList lines;
  lines.load_from_file(system_dir_.path() + "/TarvenLog.log");
  return lines.lines;
}

}  // namespace fixture
