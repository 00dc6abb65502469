#pragma once
// The request to end that the session sends at logout or shutdown (SIGTERM), delivered as an
// ordinary event so that the program can close as the user would close it.
#include <functional>

class QObject;

namespace bq {

// From now on, a SIGTERM runs `close` on the event loop (once per signal) instead of ending
// the process at once. Lasts while `context` lives; afterwards SIGTERM ends the process again.
// A later call replaces an earlier one.
void CloseOnTermination(QObject* context, std::function<void()> close);

}  // namespace bq
