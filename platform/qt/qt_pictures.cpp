// Picture files, decoded once per version: every load looks at the file on
// disk, and only a file that changed since it was last decoded is read and
// decoded again. Loads of an unchanged file share one decoded picture.
#include <QFileInfo>
#include <QImage>
#include <string>
#include <unordered_map>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/jpeg.h"
#include "platform/qt/peers.h"
#include "platform/strings.h"
#include "platform/text.h"

namespace platform {
namespace {

struct Decoded {
  FileVersion version;
  QImage image;
};

// One entry per file name, the version last decoded. Only settled versions
// are kept: a file written a moment ago is decoded at every load until its
// time has settled.
std::unordered_map<std::string, Decoded>& decoded() {
  static std::unordered_map<std::string, Decoded> files;
  return files;
}

// The decoder's buffer becomes the picture's own; the picture frees it.
QImage adopt(DecodedJpeg&& jpeg) {
  uint8_t* pixels = jpeg.rgb.release();
  return QImage(
      pixels, jpeg.width, jpeg.height, jpeg.stride, QImage::Format_RGB888,
      [](void* buffer) { delete[] static_cast<uint8_t*>(buffer); }, pixels);
}

QImage decode(const std::string& path, bool jpeg, const std::string& bytes) {
  if (jpeg) return adopt(decode_jpeg(bytes, path));
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP"))
    throw Error("Неверный формат рисунка " + quote(path));
  return image;
}

}  // namespace

QImage load_picture(const std::string& path) {
  const std::string ext = lower(QFileInfo(QString::fromStdString(path)).suffix().toStdString());
  const bool jpeg = ext == "jpg" || ext == "jpeg";
  if (!jpeg && ext != "bmp") throw Error("Неизвестное расширение файла рисунка (." + ext + ")");
  auto& files = decoded();
  const auto known = files.find(path);
  try {
    FileRead file = read_file_unless(path, known == files.end() ? nullptr : &known->second.version);
    if (!file.read) return known->second.image;
    QImage image = decode(path, jpeg, file.bytes);
    if (file.settled)
      files.insert_or_assign(path, Decoded{file.version, image});
    else if (known != files.end())
      files.erase(known);
    return image;
  } catch (...) {
    // A file that cannot be used now is looked at afresh next time.
    files.erase(path);
    throw;
  }
}

}  // namespace platform
