#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/reasons.h"
#include "platform/services.h"
#include "platform/text.h"

namespace platform {
namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// mkdir -p, each new level private to the user; existing levels are left as they are.
void make_private_dirs(const std::string& path) {
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    std::string part = path.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

}  // namespace

std::string program_folder() {
  const std::string& override_dir = services().program_dir;
  if (!override_dir.empty()) return override_dir.back() == '/' ? override_dir : override_dir + "/";
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "./";
  std::string exe(buffer, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

std::string system_folder() {
  std::string dir = env("TARVEN_SYSTEM_DIR");
  if (dir.empty()) {
    std::string state = env("XDG_STATE_HOME");
    if (state.empty()) state = env("HOME") + "/.local/state";
    dir = state + "/tarven2";
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  make_private_dirs(dir);
  // A folder another user can write would let them plant files where the
  // game writes; such a folder is refused as it stands, never repaired.
  const std::string refused = "Не удается использовать папку " + quote(dir) + ". ";
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) throw Error(refused + system_reason(errno));
  if (!S_ISDIR(st.st_mode)) throw Error(refused + "Это не папка");
  if (st.st_uid != ::geteuid()) throw Error(refused + "Она принадлежит другому пользователю");
  if ((st.st_mode & 022) != 0) throw Error(refused + "В нее могут писать другие пользователи");
  // One the game may not write (its mode, a read-only disk) would fail each
  // of its files in turn: it is refused here, once.
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) throw Error(refused + system_reason(errno));
  return dir;
}

}  // namespace platform
