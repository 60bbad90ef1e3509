#pragma once

#include <string>

namespace platform {

// The folder of the executable, ending in '/'. Tests point it elsewhere
// through the services object.
std::string program_folder();

// The private per-user place of the log and the short-lived plain copies of
// the data files: $TARVEN_SYSTEM_DIR, else $XDG_STATE_HOME/tarven2, else
// ~/.local/state/tarven2. Missing levels are created with mode 0700. Raises
// Error, changing nothing, when it is not a folder, not the player's own, or
// others can write it. No trailing '/'.
std::string system_folder();

// Whole-file byte access; all raise Error when the file cannot be used.
// Only regular files are read: a folder or a pipe is an error, never a wait.
std::string read_file_bytes(const std::string& path);
// The same check for readers that take a descriptor: a regular file opened
// for reading, the caller's to close. A folder, a pipe or a device, also one
// reached through a link or "..", raises Error; it is never waited on or read.
int open_regular_file(const std::string& path);
void write_file_bytes(const std::string& path, const std::string& bytes);
// For the system folder: a new file only the player can read. A stale copy of
// ours or a link at the name is removed first; links are never followed.
void create_private_file(const std::string& path, const std::string& bytes);
// Replaces the contents of a regular file of ours, creating it 0600 when
// missing; a link, a pipe or another user's file at the name is refused.
void rewrite_private_file(const std::string& path, const std::string& bytes);
// Outcome ignored, as the callers want it.
void delete_file(const std::string& path);
bool file_exists(const std::string& path);

}  // namespace platform
