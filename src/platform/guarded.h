#pragma once
// The boundary between the event loop and the program's handlers: a failure that escapes a
// handler becomes the program's error message, never an exception in the event loop.
#include <functional>
#include <string>

#include "common/errors.h"

namespace bq {

// Runs `handler`; a failure is reported as "Error N (description) in procedure `procedure`
// of Form `windowName`", titled `title`. Returns whether the handler ran to its end.
bool RunGuarded(const std::string& procedure, const std::function<void()>& handler,
                const std::string& windowName = "BrellQuarnetfm",
                const std::string& title = kProgramName);

}  // namespace bq
