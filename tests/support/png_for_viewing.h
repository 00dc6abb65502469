#pragma once
// Lets a person look at what a painting test drew: when the environment variable BQ_PNG_DIR
// names a folder, the image is saved there as <name>.png.
#include <QDir>
#include <QImage>
#include <QString>

namespace bq::test {

inline void SaveForViewing(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("BQ_PNG_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  image.save(QDir(folder).filePath(name + ".png"));
}

}  // namespace bq::test
