#pragma once
// One running copy of the program per user: a lock file in the user's runtime folder, held
// for the life of the program.
#include <QString>
#include <memory>

class QLockFile;

namespace bq {

class InstanceLock {
 public:
  InstanceLock();
  ~InstanceLock();
  // Takes the lock in `folder` (the per-user runtime folder when empty); false when another
  // running copy holds it. A lock left by a copy that no longer runs is taken over.
  bool acquire(const QString& folder = {});

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace bq
