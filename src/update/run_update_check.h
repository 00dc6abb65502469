#pragma once
// The update check as start-up runs it.
#include <functional>

class QWidget;

namespace bq {

// Loads the update window owned by `owner` and returns when the update service is over: the
// window has closed itself, or the user has closed it, or the download it started has
// ended. Meanwhile the event loop runs, as under a modal dialog. Returns at once, loading
// nothing, when the settings store names no update server. `endProgram` closes the main
// window when the user installs a downloaded update.
void RunUpdateCheck(QWidget* owner, const std::function<void()>& endProgram);

}  // namespace bq
