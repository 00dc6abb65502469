#pragma once
// Sets an environment variable for the life of a test and puts back what it was.
#include <QByteArray>
#include <QtGlobal>

namespace bq::test {

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), previous_(qgetenv(name)) {
    qputenv(name_, value);
  }
  ~ScopedEnvironment() {
    if (previous_.isNull()) qunsetenv(name_);
    else qputenv(name_, previous_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  QByteArray previous_;
};

}  // namespace bq::test
