#pragma once
// Procedures of other subsystems that the shell calls at start-up, at shutdown and from its
// commands. Each stays empty until its subsystem is wired in; an empty hook is skipped.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/call_hook.h"

namespace bq {

struct ShellHooks {
  // Start-up, in the order it calls them.
  std::function<void()> openConstData;  // the three constellation files
  // The computer's time zone: returns -1 when it could be read, else 0; `daylight` -1 when
  // daylight time is in effect; `biasMinutes` the bias of local standard time from UTC in
  // minutes (west positive: -330 for 5 h 30 min east); `daylightMinutes` how far daylight
  // time in effect runs ahead (30 or 60), else 0.
  std::function<std::int16_t(std::int16_t& daylight, std::int32_t& biasMinutes,
                             std::int32_t& daylightMinutes)>
      readSystemTimeZone;
  std::function<void(std::int16_t mode)> readSavedPreferences;  // 0 at start-up
  std::function<void()> runUpdateCheck;  // the modal update window; returns when it closes
  std::function<void()> renewDisplay;    // applies the display preferences

  // The sky surface's drawing.
  std::function<void()> ephemerals;  // the recompute-and-show cycle
  std::function<void(std::int16_t place)> orbitCoord;  // daily paths of place 1 or 2

  // The place list's name of place `place`'s (0 or 1) own record, the one standing at its
  // coordinates; nothing when no record does or the place is not from the list.
  std::function<std::optional<std::string>(int place)> placeListName;
};

// The program's hooks.
ShellHooks& shellHooks();

}  // namespace bq
