#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace fixture {

// A named pipe planted where the game reads a file. A writer waits on it, so
// that a reader let through is never stuck: it gets a few bytes and the end.
// Whether anyone came is told once the test asks, without waiting on time.
class PlantedPipe {
 public:
  explicit PlantedPipe(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path_);
    writer_ = std::thread([this] {
      const int fd = ::open(path_.c_str(), O_WRONLY);  // until a reader comes
      if (fd < 0) return;
      [[maybe_unused]] const ssize_t written = ::write(fd, kBytes, sizeof kBytes - 1);
      ::close(fd);
    });
  }
  ~PlantedPipe() {
    const int fd = release();
    if (fd >= 0) ::close(fd);
  }
  PlantedPipe(const PlantedPipe&) = delete;
  PlantedPipe& operator=(const PlantedPipe&) = delete;

  const std::string& path() const { return path_; }

  // True when nobody opened the pipe before: the bytes are all still there.
  bool untouched() {
    const int fd = release();
    if (fd < 0) return false;
    std::string left;
    char buffer[64];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) left.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return left == std::string(kBytes, sizeof kBytes - 1);
  }

 private:
  // The start of a sound file with nothing after it.
  static constexpr char kBytes[] = "RIFF\x04\0\0\0WAVE";

  // Opens the reading end, which lets a writer still waiting go, and waits
  // for it to finish. Returns the open end the first time, -1 after.
  int release() {
    if (!writer_.joinable()) return -1;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    writer_.join();
    // Blocking reads from here: the writer has closed, so they end.
    if (fd >= 0) ::fcntl(fd, F_SETFL, 0);
    return fd;
  }

  std::string path_;
  std::thread writer_;
};

}  // namespace fixture
