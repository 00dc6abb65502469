#pragma once
// A script player stand-in for the clock: hands out queued "[Timer]" entries and keeps what
// the clock asked of it.
#include <deque>
#include <functional>

#include "scripts/script_clock_link.h"

namespace bq::test {

class FakeScriptClockLink : public ScriptClockLink {
 public:
  std::deque<TimerEntry> entries;  // the "[Timer]" entries still to come, in order
  int failures = 0, pausesByUser = 0, commentWindows = 0;
  std::function<void()> commentWindowClosed;  // set while the comment window is "open"

  std::optional<TimerEntry> takeTimerEntry() override {
    if (entries.empty()) return std::nullopt;
    TimerEntry entry = entries.front();
    entries.pop_front();
    return entry;
  }
  void failPlayback() override { ++failures; }
  void clockPausedByUser() override { ++pausesByUser; }
  void recordComments(std::function<void()> closed) override {
    ++commentWindows;
    commentWindowClosed = std::move(closed);
  }
};

}  // namespace bq::test
