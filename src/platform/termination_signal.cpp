/*
 * Turns SIGTERM into a call on the event loop through a pipe. The handler writes one byte, and a
 * socket notifier on the read end drains the pipe and calls the closer. The context owns the
 * notifier; when the notifier is destroyed while it is still the current one, SIGTERM goes back to
 * its default action.
 */
#include "platform/termination_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>

namespace bq {
namespace {

// The handler may only write to a pipe; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void NoteSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void SetHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

QSocketNotifier*& currentNotifier() {
  static QSocketNotifier* notifier = nullptr;
  return notifier;
}

}  // namespace

void CloseOnTermination(QObject* context, std::function<void()> close) {
  // The pipe is made only once. If making it fails, SIGTERM keeps its present action.
  // Non-blocking, so the handler's write never stalls and the drain loop ends once the pipe is
  // empty.
  if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  delete currentNotifier();
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
  currentNotifier() = notifier;
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [close] {
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    close();
  });
  QObject::connect(notifier, &QObject::destroyed, [notifier] {
    if (currentNotifier() != notifier) return;
    currentNotifier() = nullptr;
    SetHandler(SIG_DFL);
  });
  SetHandler(NoteSignal);
}

}  // namespace bq
