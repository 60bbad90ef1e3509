/*
 * Writes drawn images as files under the data folder and keeps two lists: the relative paths
 * written and a message for each failure. make_folders is meant to run before any save so the
 * buttons and images folders exist, and write_list records whatever save managed, one path a line.
 */
#include "output.h"

#include <QDir>
#include <QFile>
#include <utility>

namespace {

constexpr int jpeg_quality = 92;

}  // namespace

Output::Output(QString data_dir) : root_(std::move(data_dir)) {}

bool Output::make_folders() {
  bool ok = true;
  for (const char* sub : {"buttons", "images"}) {
    const QString path = root_ + QLatin1Char('/') + QLatin1String(sub);
    if (!QDir().mkpath(path)) {
      failures_ << QStringLiteral("cannot create folder %1").arg(path);
      ok = false;
    }
  }
  return ok;
}

void Output::save(const QString& relative, const QImage& img, const char* format) {
  const QString path = root_ + QLatin1Char('/') + relative;
  // Neither format keeps alpha; RGB32 gives 24-bit BMPs and plain JPEGs.
  const QImage flat = img.convertToFormat(QImage::Format_RGB32);
  // Qt reads -1 as the writer's default quality, so only JPEG gets the fixed 92.
  const int quality = qstrcmp(format, "JPG") == 0 ? jpeg_quality : -1;
  if (flat.save(path, format, quality))
    written_ << relative;
  else
    failures_ << QStringLiteral("cannot write %1").arg(path);
}

void Output::write_list(const QString& name) {
  const QString path = root_ + QLatin1Char('/') + name;
  QFile file(path);
  // The trailing newline ends the last line too; with nothing written the list is a single empty
  // line.
  const QByteArray lines = (written_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
  // A short write or a failed flush is reported like a failed open.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(lines) != lines.size() || !file.flush())
    failures_ << QStringLiteral("cannot write %1").arg(path);
}
