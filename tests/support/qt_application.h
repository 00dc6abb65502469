#pragma once
// The one QApplication that widget, font and text tests need; made on first use and kept
// to the end of the test program.
#include <QApplication>

namespace bq::test {

inline void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "bq_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // never deleted: lives as long as the process
}

}  // namespace bq::test
