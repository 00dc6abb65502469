#pragma once
// Calling a hook that another part of the program may have left empty.
#include <utility>

namespace bq {

// Calls `hook` with `args` when it is set; an empty hook is skipped.
template <class Hook, class... Args>
void CallHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace bq
