#pragma once

#include <string>

namespace platform {

// The folder of the executable, ending in '/'. Tests point it elsewhere
// through the services object.
std::string program_folder();

// The private per-user place of the log and the short-lived plain copies of
// the data files: $TARVEN_SYSTEM_DIR, else $XDG_STATE_HOME/tarven2, else
// ~/.local/state/tarven2. Created with mode 0700 when missing. No trailing '/'.
std::string system_folder();

// Whole-file byte access; both raise Error when the file cannot be used.
std::string read_file_bytes(const std::string& path);
void write_file_bytes(const std::string& path, const std::string& bytes);
// Outcome ignored, as the callers want it.
void delete_file(const std::string& path);
bool file_exists(const std::string& path);

}  // namespace platform
