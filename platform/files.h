#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The folder of the executable, ending in '/'. Tests point it elsewhere
// through the services object.
std::string program_folder();

// The private per-user place of the log and the short-lived plain copies of
// the data files: $TARVEN_SYSTEM_DIR, else $XDG_STATE_HOME/tarven2, else
// ~/.local/state/tarven2. Missing levels are created with mode 0700. Raises
// Error, changing nothing, when it is not a folder, not the player's own,
// others can write it, or the player may not. No trailing '/'.
std::string system_folder();

// No cap on a file's size, for files of the game's own making.
inline constexpr int64_t kAnySize = INT64_MAX;

// Whole-file byte access; all raise Error when the file cannot be used.
// Only regular files are read: a folder or a pipe is an error, never a wait.
// A file of more than max_bytes is refused before a byte of it is read, with
// the error of a file that cannot be opened.
std::string read_file_bytes(const std::string& path, int64_t max_bytes = kAnySize);
// The same checks for readers that take a descriptor: a regular file opened
// for reading, the caller's to close. A folder, a pipe or a device, also one
// reached through a link or "..", raises Error; it is never waited on or read.
int open_regular_file(const std::string& path, int64_t max_bytes = kAnySize);
void write_file_bytes(const std::string& path, const std::string& bytes);

// What the file system says of a file's contents: when any of these differs,
// the contents may differ. The modification time can be set back by anyone
// who writes the file, and a freed inode number is soon given to a new file;
// the change time is the kernel's own, set at every change, and cannot.
struct FileVersion {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = -1;
  int64_t modified_sec = 0;
  int64_t modified_nsec = 0;
  int64_t changed_sec = 0;
  int64_t changed_nsec = 0;
  friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

struct FileRead {
  FileVersion version;
  // False when the file was still at the version the caller knew: then
  // nothing was read.
  bool read = false;
  // True when a later write is bound to change the version (see settled).
  bool settled = false;
  std::string bytes;
  // Set, and nothing read, when the file cannot be opened or is over the
  // caller's cap: the error read_file_bytes would raise. The version is then
  // that of what stands at the name: what it leads to, else the link itself
  // (a link that leads nowhere or to itself), else none (nothing there). So
  // the caller can tell this refusal from a later one, and a file that
  // appears at the name is a new version.
  std::string refused;
};

// Opens and checks the file as read_file_bytes does, then reads it whole
// unless its version equals `known`, it cannot be opened or it is over
// `max_bytes`. A file that grows past the cap while it is read, or that
// fails while it is read, raises.
FileRead read_file_unless(const std::string& path, const FileVersion* known, int64_t max_bytes = kAnySize);

// Whether a later write is bound to change the version, at the moment
// `now_sec`: either of the file's times lies more than a few seconds from
// it, back or ahead. A file written a moment ago may be written again within
// the same tick of the file system's clock, and keep its size, times and
// inode with other contents.
bool settled(const FileVersion& version, int64_t now_sec);

// Runs between the steps of writing a private file, where another game
// started at once could act; for tests.
using StepHook = std::function<void(const std::string& step)>;

// For the system folder: a new file only the player can read. It is written
// under a name of its own beside the path, made exclusive and 0600 without
// following links, then renamed into place ("made", "written", "in place"),
// so that no one sees it half written and two games never share one. A link
// (never what it points to) or a regular file of ours at the path gives way;
// anything else there is refused. A file whose writing or renaming fails (a
// full disk) is removed again. Returns the file made, for delete_own_file.
FileVersion create_private_file(const std::string& path, const std::string& bytes, const StepHook& between_steps = {});
// Removes the file at the path only while it is still the one made (its
// device and inode).
void delete_own_file(const std::string& path, const FileVersion& made);
// Replaces the contents of a regular file of ours, creating it 0600 when
// missing ("made"); a link, a pipe or another user's file at the name is
// refused. A file it made whose writing fails is removed again.
void rewrite_private_file(const std::string& path, const std::string& bytes, const StepHook& between_steps = {});
// Outcome ignored, as the callers want it.
void delete_file(const std::string& path);
bool file_exists(const std::string& path);

}  // namespace platform
