#pragma once
// The registry's entry for a tool window that unloads through its close event: each loading
// builds it afresh, and closing it (by its close box, by code or by the registry) releases it.
#include <functional>

#include "platform/window_registry.h"

class QWidget;

namespace bq {

// `build` makes a new window that deletes itself on close. The entry's loading returns the
// loaded window or builds one; its unloading closes the window (the window's own close steps
// run) and deletes it at once, so that a loading straight after builds a new one. With no
// window loaded, unloading runs `unloadUnshown` (a window's state loaded without a window).
WindowRegistry::Window ToolWindow(std::function<QWidget*()> build,
                                  std::function<void()> unloadUnshown = {});

}  // namespace bq
