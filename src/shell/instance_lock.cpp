#include "shell/instance_lock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace bq {

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;

bool InstanceLock::acquire(const QString& folder) {
  const QString dir =
      folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
  QDir().mkpath(dir);
  auto lock = std::make_unique<QLockFile>(QDir(dir).filePath("BrellQuarnet.lock"));
  // The lock lives as long as the program: never take it as stale because of its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  lock_ = std::move(lock);
  return true;
}

}  // namespace bq
