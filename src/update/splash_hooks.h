#pragma once
// What the update windows ask of the splash window: the label that shows the check's progress
// and closing it before an installer starts. The program installs them when it wires the
// update service; an empty hook means there is no splash.
#include <functional>

class QLabel;

namespace bq {

struct SplashHooks {
  // The splash's lblCopyright while the splash is up, else nullptr; the update offer stays in
  // front of the label's window.
  std::function<QLabel*()> copyrightLabel;
  // Closes the splash when it is up.
  std::function<void()> unloadSplash;
};

SplashHooks& splashHooks();

}  // namespace bq
