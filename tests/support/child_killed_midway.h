#pragma once
// Runs a piece of the program in a child process that is killed (SIGKILL, as a crash or the
// system would) at a chosen point of its work: the child is traced system call by system
// call, and the test's question is asked at each one, so it is cut right where the question
// is first answered yes, and nothing of the program is changed to stop it there.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <system_error>

namespace bq::test {

// How the child of RunInChildKilledWhen ended.
enum class ChildEnd {
  Killed,     // where the question was first answered yes
  Finished,   // its work ended, or it died, before the question was answered yes
  NotTraced,  // tracing was refused before its work began (it already has a tracer, such as
              // strace -f or a debugger following children, or ptrace is forbidden here)
};

// Runs `work` in a child process and kills it as soon as `killNow` is true between two of its
// system calls.
inline ChildEnd RunInChildKilledWhen(const std::function<void()>& work,
                                     const std::function<bool()>& killNow) {
  const pid_t child = ::fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(2);  // cannot be traced
    ::raise(SIGSTOP);  // waits for the test to take the trace
    try {
      work();
    } catch (...) {
      ::_exit(1);  // never back into the test's own code
    }
    ::_exit(0);
  }
  int status = 0;
  // A child that cannot be traced ends or is ended here, never left stopped for ever.
  const auto endChild = [&](ChildEnd end) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return end;
  };
  // A traced child stops at its SIGSTOP before anything else; one refused the trace never
  // stops, it ends at once.
  if (::waitpid(child, &status, 0) != child) return endChild(ChildEnd::Finished);
  if (!WIFSTOPPED(status)) return ChildEnd::NotTraced;
  if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD) != 0)
    return endChild(ChildEnd::NotTraced);
  int signal = 0;  // a signal that stopped the child, passed on to it
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0)
      return endChild(ChildEnd::Finished);
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return ChildEnd::Finished;
    const bool atSystemCall = WSTOPSIG(status) == (SIGTRAP | 0x80);
    signal = atSystemCall ? 0 : WSTOPSIG(status);
    if (atSystemCall && killNow()) return endChild(ChildEnd::Killed);
  }
}

}  // namespace bq::test
