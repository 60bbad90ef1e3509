#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Where the pictures go: <data_dir>/buttons and <data_dir>/images. Failures
// are collected, not thrown, so one run reports every file it could not write.
class Output {
 public:
  explicit Output(QString data_dir);

  bool make_folders();
  void button_jpg(const QString& name, const QImage& img) { save(QStringLiteral("buttons/") + name, img, "JPG"); }
  void button_bmp(const QString& name, const QImage& img) { save(QStringLiteral("buttons/") + name, img, "BMP"); }
  void image_jpg(const QString& name, const QImage& img) { save(QStringLiteral("images/") + name, img, "JPG"); }
  void image_bmp(const QString& name, const QImage& img) { save(QStringLiteral("images/") + name, img, "BMP"); }

  // Lists every file written, one path under the data folder a line, in
  // <data_dir>/<name>: what the build made, apart from what a player adds.
  void write_list(const QString& name);

  const QStringList& failures() const { return failures_; }
  int written() const { return static_cast<int>(written_.size()); }

 private:
  void save(const QString& relative, const QImage& img, const char* format);

  QString root_;
  QStringList failures_;
  QStringList written_;
};
