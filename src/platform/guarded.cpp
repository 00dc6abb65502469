/*
 * Runs a handler and turns anything it throws into the program's error report, naming procedure,
 * form and title.
 */
#include "platform/guarded.h"

#include <exception>
#include <new>

namespace bq {

namespace {
constexpr int kErrOutOfMemory = 7;
constexpr int kErrInternal = 51;
}  // namespace

bool RunGuarded(const std::string& procedure, const std::function<void()>& handler,
                const std::string& windowName, const std::string& title) {
  try {
    handler();
    return true;
  } catch (const ProgramError& error) {
    ReportError(error, procedure, Owner::Form, windowName, title);
  } catch (const std::bad_alloc&) {
    ReportError(kErrOutOfMemory, "Out of memory", procedure, Owner::Form, windowName, title);
  } catch (const std::exception& error) {
    ReportError(kErrInternal, error.what(), procedure, Owner::Form, windowName, title);
  } catch (...) {
    ReportError(kErrInternal, "Internal error", procedure, Owner::Form, windowName, title);
  }
  // Reached only after one of the catches has reported the error.
  return false;
}

}  // namespace bq
