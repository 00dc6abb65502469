#pragma once
// Points TMPDIR at a fresh folder of its own for the life of a test, so that a test can see
// what the code leaves in the system's temporary folder.
#include <QByteArray>
#include <QTemporaryDir>
#include <filesystem>

namespace bq::test {

class ScopedTmpDir {
 public:
  ScopedTmpDir() : previous_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", folder_.path().toLocal8Bit());
  }
  ~ScopedTmpDir() {
    if (previous_.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", previous_);
  }
  bool valid() const { return folder_.isValid(); }
  QString path() const { return folder_.path(); }
  bool empty() const { return std::filesystem::is_empty(folder_.path().toStdString()); }

 private:
  QTemporaryDir folder_;  // made before TMPDIR points into it
  QByteArray previous_;
};

}  // namespace bq::test
