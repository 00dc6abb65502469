#pragma once
// Points TMPDIR at a fresh folder of its own for the life of a test, so that a test can see
// what the code leaves in the system's temporary folder.
#include <QTemporaryDir>
#include <filesystem>

#include "support/scoped_environment.h"

namespace bq::test {

class ScopedTmpDir {
 public:
  bool valid() const { return folder_.isValid(); }
  QString path() const { return folder_.path(); }
  bool empty() const { return std::filesystem::is_empty(folder_.path().toStdString()); }

 private:
  QTemporaryDir folder_;  // made before TMPDIR points into it
  ScopedEnvironment tmpdir_{"TMPDIR", folder_.path().toLocal8Bit()};
};

}  // namespace bq::test
