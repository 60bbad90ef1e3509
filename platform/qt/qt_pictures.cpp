// Picture files, read once per version: every load looks at the file on disk,
// and only a file that changed since it was last read is read and checked
// again. A JPEG keeps its few compressed bytes until its pixels are first
// needed; they are decoded then, once, and shared by every load of that version.
// A file not yet settled is read at every load, but the same bytes make the
// same picture: dozens of controls load one button picture at the start.
// A broken file, one over the size cap or one that cannot be opened (missing,
// a folder, a pipe) is reported once for each version of it: a button reloads
// its pictures at every move of the pointer, and one box is enough.
#include <QFileInfo>
#include <QImage>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/jpeg.h"
#include "platform/qt/peers.h"
#include "platform/strings.h"
#include "platform/text.h"

namespace platform {

class PictureData {
 public:
  explicit PictureData(QImage image) : width_(image.width()), height_(image.height()), image_(std::move(image)) {}
  // A checked JPEG: decoding these very bytes again finds no fault in them,
  // though the memory for the pixels may still run short.
  PictureData(std::string path, std::string jpeg, int width, int height)
      : width_(width), height_(height), path_(std::move(path)), jpeg_(std::move(jpeg)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  const QImage& pixels();

 private:
  int width_;
  int height_;
  std::string path_;
  std::string jpeg_;  // until decoded
  QImage image_;
};

namespace {

// The decoder's buffer becomes the picture's own; the picture frees it.
QImage adopt(DecodedJpeg&& jpeg) {
  uint8_t* pixels = jpeg.rgb.release();
  return QImage(
      pixels, jpeg.width, jpeg.height, jpeg.stride, QImage::Format_RGB888,
      [](void* buffer) { delete[] static_cast<uint8_t*>(buffer); }, pixels);
}

struct Known {
  FileVersion version;
  std::shared_ptr<PictureData> picture;  // null: this version is broken, and was reported
  bool settled = false;
  // The hash of the bytes read: an unsettled version may change behind it.
  // A collision would need bytes made for it, and whoever can write them
  // could write the picture itself. For a refused version, of the reason.
  size_t bytes = 0;
};

// One entry per file name, the version last read. Only a settled version is
// taken as read: a file written a moment ago is read at every load until its
// time has settled.
std::unordered_map<std::string, Known>& known_files() {
  static std::unordered_map<std::string, Known> files;
  return files;
}

// Far above any picture a window of ours can show: a 4096 x 4096 BMP of
// 24-bit pixels is 48 MB. A bigger file is refused unread.
constexpr int64_t kMaxPictureBytes = int64_t{64} << 20;

// A load that fails for want of memory, or for any other reason, names its
// file as the picture errors do.
Error failed_load(const std::string& path, const std::exception& e) {
  const bool memory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
  return Error("Не удается открыть файл " + quote(path) + ". " + (memory ? "Недостаточно памяти" : e.what()));
}

// Takes the bytes only when they make a picture.
std::shared_ptr<PictureData> check(const std::string& path, bool jpeg, std::string& bytes) {
  if (jpeg) {
    DecodedJpeg checked = check_jpeg(bytes, path);
    if (checked.rgb) return std::make_shared<PictureData>(adopt(std::move(checked)));
    return std::make_shared<PictureData>(path, std::move(bytes), checked.width, checked.height);
  }
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP"))
    throw Error("Неверный формат рисунка " + quote(path));
  return std::make_shared<PictureData>(std::move(image));
}

}  // namespace

// Called from paint handlers: a failure here would end the game. Should the
// memory for the pixels run short, nothing new is drawn, and the next paint
// tries again.
const QImage& PictureData::pixels() {
  if (!jpeg_.empty()) {
    try {
      image_ = adopt(decode_jpeg(jpeg_, path_));
      std::string().swap(jpeg_);
    } catch (const std::exception&) {
      image_ = QImage();
    }
  }
  return image_;
}

int Image::Picture::width() const { return data->width(); }
int Image::Picture::height() const { return data->height(); }
const QImage& Image::Picture::pixels() const { return data->pixels(); }

std::optional<Image::Picture> load_picture(const std::string& path) {
  const std::string ext = lower(QFileInfo(QString::fromStdString(path)).suffix().toStdString());
  const bool jpeg = ext == "jpg" || ext == "jpeg";
  if (!jpeg && ext != "bmp") throw Error("Неизвестное расширение файла рисунка (." + ext + ")");
  auto& files = known_files();
  const auto known = files.find(path);
  const Known* before = known == files.end() ? nullptr : &known->second;
  FileRead file;
  try {
    file = read_file_unless(path, before && before->settled ? &before->version : nullptr, kMaxPictureBytes);
  } catch (const std::exception& e) {
    // A file that failed while it was read is looked at afresh next time.
    files.erase(path);
    if (dynamic_cast<const Error*>(&e)) throw;
    throw failed_load(path, e);
  }
  if (!file.read && file.refused.empty()) {
    if (!before->picture) return std::nullopt;
    return Image::Picture{before->picture};
  }
  const size_t hash = std::hash<std::string>{}(file.refused.empty() ? file.bytes : file.refused);
  if (file.refused.empty() && before && before->picture && before->bytes == hash) {
    std::shared_ptr<PictureData> same = before->picture;
    files.insert_or_assign(path, Known{file.version, same, file.settled, hash});
    return Image::Picture{same};
  }
  std::shared_ptr<PictureData> picture;
  try {
    if (!file.refused.empty()) throw Error(file.refused);
    picture = check(path, jpeg, file.bytes);
  } catch (const std::exception& e) {
    // The version's fault, told once; memory that runs short too, as the
    // decoder's own shortage is.
    const bool reported = before && !before->picture && before->version == file.version && before->bytes == hash;
    files.insert_or_assign(path, Known{file.version, nullptr, file.settled, hash});
    if (reported) return std::nullopt;
    if (dynamic_cast<const Error*>(&e)) throw;
    throw failed_load(path, e);
  } catch (...) {
    files.erase(path);
    throw;
  }
  files.insert_or_assign(path, Known{file.version, picture, file.settled, hash});
  return Image::Picture{picture};
}

}  // namespace platform
