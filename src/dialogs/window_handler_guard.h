#pragma once
// Keeps exceptions from crossing a Qt signal or event handler of a window.
#include <exception>
#include <string>

#include "common/errors.h"

namespace bq {

// Runs `handler`; a ProgramError it raises is shown as the standard message of `procedure`
// of Form `windowName`, any other exception as error 5 with its text.
template <typename Handler>
void RunWindowHandler(const char* procedure, const char* windowName, Handler&& handler) {
  try {
    handler();
  } catch (const ProgramError& error) {
    ReportError(error, procedure, Owner::Form, windowName);
  } catch (const std::exception& error) {
    ReportError(kErrInvalidCall, error.what(), procedure, Owner::Form, windowName);
  }
}

}  // namespace bq
