/*
 * One host pointer kept in a function-local static; scriptHost throws error 5 until setScriptHost
 * installs a non-null one.
 */
#include "scripts/script_host.h"

#include "common/errors.h"

namespace bq {
namespace {

ScriptHost*& Installed() {
  static ScriptHost* host = nullptr;
  return host;
}

}  // namespace

ScriptHost& scriptHost() {
  if (!Installed()) throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  return *Installed();
}

void setScriptHost(ScriptHost* host) { Installed() = host; }

}  // namespace bq
