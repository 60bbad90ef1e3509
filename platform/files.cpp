#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/error.h"
#include "platform/text.h"

namespace platform {
namespace {

std::string reason() { return std::strerror(errno); }

std::string open_failed(const std::string& path, const std::string& why) {
  return "Не удается открыть файл " + quote(path) + ". " + why;
}

std::string create_failed(const std::string& path, const std::string& why) {
  return "Не удается создать файл " + quote(path) + ". " + why;
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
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
  const std::string failed = "Ошибка записи в файл " + quote(path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw Error(failed);
    done += static_cast<size_t>(n);
  }
  if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) throw Error(failed);
  if (!fd.close()) throw Error(failed);
}

}  // namespace

int open_regular_file(const std::string& path) {
  const std::string not_regular = "Это не обычный файл";
  // Looked at before it is opened: opening a device can do something by itself.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw Error(open_failed(path, reason()));
  if (!S_ISREG(st.st_mode)) throw Error(open_failed(path, not_regular));
  // Non-blocking, so that a pipe swapped in meanwhile opens at once; the
  // descriptor itself is checked again below.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw Error(open_failed(path, reason()));
  if (::fstat(fd.get(), &st) != 0) throw Error(open_failed(path, reason()));
  if (!S_ISREG(st.st_mode)) throw Error(open_failed(path, not_regular));
  const int out = fd.get();
  fd.release();
  return out;
}

std::string read_file_bytes(const std::string& path) {
  Fd fd(open_regular_file(path));
  std::string out;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Error("Ошибка чтения файла " + quote(path));
    if (n == 0) return out;
    out.append(buffer, static_cast<size_t>(n));
  }
}

void write_file_bytes(const std::string& path, const std::string& bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0) throw Error(create_failed(path, reason()));
  write_all(fd, path, bytes);
}

void create_private_file(const std::string& path, const std::string& bytes) {
  // Unlinking removes a link itself, never what it points to.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && (S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_uid == ::geteuid())))
    ::unlink(path.c_str());
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.get() < 0) throw Error(create_failed(path, reason()));
  write_all(fd, path, bytes);
}

void rewrite_private_file(const std::string& path, const std::string& bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (fd.get() < 0) throw Error(create_failed(path, reason()));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw Error(create_failed(path, reason()));
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) throw Error(create_failed(path, "Это не обычный файл игрока"));
  // Written over rather than emptied first: a log that only grows is not
  // freed and allocated again at every line.
  write_all(fd, path, bytes);
}

void delete_file(const std::string& path) { ::unlink(path.c_str()); }

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
