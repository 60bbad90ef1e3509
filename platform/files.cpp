#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/error.h"

namespace platform {
namespace {

std::string reason() { return std::strerror(errno); }

}  // namespace

std::string read_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error("Не удается открыть файл \"" + path + "\". " + reason());
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) throw Error("Ошибка чтения файла \"" + path + "\"");
  return out.str();
}

void write_file_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Error("Не удается создать файл \"" + path + "\". " + reason());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw Error("Ошибка записи в файл \"" + path + "\"");
}

void delete_file(const std::string& path) { ::unlink(path.c_str()); }

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
