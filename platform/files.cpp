#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/error.h"
#include "platform/reasons.h"
#include "platform/text.h"

namespace platform {
namespace {

std::string reason() { return system_reason(errno); }

std::string open_failed(const std::string& path, const std::string& why) {
  return "Не удается открыть файл " + quote(path) + ". " + why;
}

// Every cap is a whole number of kilobytes, or of megabytes from one on.
std::string too_big(int64_t max_bytes) {
  if (max_bytes >= int64_t{1} << 20) return "Файл больше " + std::to_string(max_bytes >> 20) + " МБ";
  return "Файл больше " + std::to_string(max_bytes >> 10) + " КБ";
}

std::string create_failed(const std::string& path, const std::string& why) {
  return "Не удается создать файл " + quote(path) + ". " + why;
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void release() { fd_ = -1; }

 private:
  int fd_;
};

// From the start of the file, then cut to its length, then closed.
void write_all(Fd& fd, const std::string& path, const std::string& bytes) {
  const std::string failed = "Ошибка записи в файл " + quote(path) + ". ";
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // nothing written and no reason given
    if (n <= 0) throw Error(failed + reason());
    done += static_cast<size_t>(n);
  }
  if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) throw Error(failed + reason());
  if (!fd.close()) throw Error(failed + reason());
}

}  // namespace

namespace {

// Looked at before it is opened: opening a device can do something by itself.
// Then opened non-blocking, so that a pipe swapped in meanwhile opens at once,
// and the descriptor itself is checked again, its size too.
Fd open_checked(const std::string& path, struct stat& st, int64_t max_bytes) {
  const std::string not_regular = "Это не обычный файл";
  if (::stat(path.c_str(), &st) != 0) throw Error(open_failed(path, reason()));
  if (!S_ISREG(st.st_mode)) throw Error(open_failed(path, not_regular));
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw Error(open_failed(path, reason()));
  if (::fstat(fd.get(), &st) != 0) throw Error(open_failed(path, reason()));
  if (!S_ISREG(st.st_mode)) throw Error(open_failed(path, not_regular));
  if (st.st_size > max_bytes) throw Error(open_failed(path, too_big(max_bytes)));
  return fd;
}

// A file that grew past its cap after it was opened is refused as it would
// have been at the open.
std::string read_all(const Fd& fd, const std::string& path, int64_t max_bytes = kAnySize) {
  std::string out;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Error("Ошибка чтения файла " + quote(path));
    if (n == 0) return out;
    if (static_cast<int64_t>(out.size()) > max_bytes - n) throw Error(open_failed(path, too_big(max_bytes)));
    out.append(buffer, static_cast<size_t>(n));
  }
}

FileVersion version_of(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev),         static_cast<uint64_t>(st.st_ino),
          static_cast<int64_t>(st.st_size),         static_cast<int64_t>(st.st_mtim.tv_sec),
          static_cast<int64_t>(st.st_mtim.tv_nsec), static_cast<int64_t>(st.st_ctim.tv_sec),
          static_cast<int64_t>(st.st_ctim.tv_nsec)};
}

// What stands at a name that could not be opened; nothing, for a name that
// leads nowhere and is no link.
FileVersion version_at(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 || ::lstat(path.c_str(), &st) == 0) return version_of(st);
  return {};
}

// Whole-second file systems keep times in steps of up to two seconds, and the
// kernel's own clock for file times moves in ticks: a time this far from the
// present, back or ahead, cannot be stamped again by a later write, which
// stamps the present on the change time, and on the modification time unless
// its writer sets one. Either time will do: a file from a machine whose clock
// runs ahead, or read after the clock was set back, is as settled as an old
// one.
constexpr int64_t kSettleSeconds = 3;

bool far_from(int64_t sec, int64_t now_sec) { return sec < now_sec - kSettleSeconds || sec > now_sec + kSettleSeconds; }

}  // namespace

int open_regular_file(const std::string& path, int64_t max_bytes) {
  struct stat st {};
  Fd fd = open_checked(path, st, max_bytes);
  const int out = fd.get();
  fd.release();
  return out;
}

std::string read_file_bytes(const std::string& path, int64_t max_bytes) {
  struct stat st {};
  Fd fd = open_checked(path, st, max_bytes);
  return read_all(fd, path, max_bytes);
}

bool settled(const FileVersion& version, int64_t now_sec) {
  return far_from(version.modified_sec, now_sec) || far_from(version.changed_sec, now_sec);
}

FileRead read_file_unless(const std::string& path, const FileVersion* known, int64_t max_bytes) {
  FileRead out;
  struct stat st {};
  std::optional<Fd> fd;
  try {
    fd.emplace(open_checked(path, st, kAnySize));
  } catch (const Error& e) {
    out.version = version_at(path);
    out.refused = e.what();
    return out;
  }
  out.version = version_of(st);
  if (known && *known == out.version) return out;
  if (st.st_size > max_bytes) {
    out.refused = open_failed(path, too_big(max_bytes));
    return out;
  }
  out.bytes = read_all(*fd, path, max_bytes);
  out.read = true;
  // Looked at once the bytes are in: a write after that reading is a later one.
  timespec now{};
  out.settled = ::clock_gettime(CLOCK_REALTIME, &now) == 0 && settled(out.version, now.tv_sec);
  return out;
}

void write_file_bytes(const std::string& path, const std::string& bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0) throw Error(create_failed(path, reason()));
  write_all(fd, path, bytes);
}

namespace {

// A name of this call's own beside the path: the process's id and a count, so
// that neither another game started at once nor another call of this one
// shares it. Made exclusive, so a link there is never followed.
Fd create_own(const std::string& path, std::string& name) {
  static std::atomic<unsigned> count{0};
  for (int tries = 0;; ++tries) {
    name = path + "." + std::to_string(::getpid()) + "." + std::to_string(++count);
    Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    // A name taken is a leftover of a process long gone that had our id.
    if (fd.get() >= 0 || errno != EEXIST || tries == 100) return fd;
  }
}

void step(const StepHook& between_steps, const char* name) {
  if (between_steps) between_steps(name);
}

}  // namespace

FileVersion create_private_file(const std::string& path, const std::string& bytes, const StepHook& between_steps) {
  std::string own;
  Fd fd = create_own(path, own);
  if (fd.get() < 0) throw Error(create_failed(path, reason()));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw Error(create_failed(path, reason()));
  const FileVersion made = version_of(st);
  try {
    step(between_steps, "made");
    write_all(fd, path, bytes);
    step(between_steps, "written");
    // Only a link (itself, never what it points to) or a copy of ours gives
    // way; a pipe or another user's file at the name stays.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && !(S_ISREG(st.st_mode) && st.st_uid == ::geteuid()))
      throw Error(create_failed(path, system_reason(EEXIST)));
    if (::rename(own.c_str(), path.c_str()) != 0) throw Error(create_failed(path, reason()));
  } catch (const Error&) {
    // An empty or cut copy is no use to anyone.
    delete_own_file(own, made);
    throw;
  }
  step(between_steps, "in place");
  return made;
}

void delete_own_file(const std::string& path, const FileVersion& made) {
  // Never one put at its name since: another game's copy, or anything else.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && static_cast<uint64_t>(st.st_dev) == made.device &&
      static_cast<uint64_t>(st.st_ino) == made.inode)
    ::unlink(path.c_str());
}

void rewrite_private_file(const std::string& path, const std::string& bytes, const StepHook& between_steps) {
  // Made exclusive when missing, so that a write that fails knows to take
  // away the empty file it made; written into as it stands otherwise.
  bool made = true;
  int opened = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (opened < 0 && errno == EEXIST) {
    made = false;
    opened = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  Fd fd(opened);
  if (fd.get() < 0) throw Error(create_failed(path, reason()));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw Error(create_failed(path, reason()));
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) throw Error(create_failed(path, "Это не обычный файл игрока"));
  try {
    if (made) step(between_steps, "made");
    // Written over rather than emptied first: a log that only grows is not
    // freed and allocated again at every line.
    write_all(fd, path, bytes);
  } catch (const Error&) {
    if (made) delete_own_file(path, version_of(st));
    throw;
  }
}

void delete_file(const std::string& path) { ::unlink(path.c_str()); }

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
