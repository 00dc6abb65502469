#include "dialogs/view_orientation_controller.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "dialogs/compass_geometry.h"
#include "dialogs/display_dialog_hooks.h"
#include "dialogs/followable_bodies.h"
#include "platform/orientation_file.h"

namespace bq {
namespace {

using ViewItem = DisplayApplier::ViewItem;

constexpr int kCompassToolbarState = 28;  // "compassbutfm"
constexpr int kAzimuthStep = 10;          // degrees per click of the up-down control

void TickViewItem(int place, ViewItem item) {
  if (displayDialogHooks().tickViewItem) displayDialogHooks().tickViewItem(place, item);
}

void EnableTiltButtons(int place, bool enabled) {
  if (displayDialogHooks().enableTiltButtons)
    displayDialogHooks().enableTiltButtons(place, enabled);
}

// A whole number of degrees as the azimuth box shows it.
std::string WholeText(double degrees) {
  return std::to_string(static_cast<long long>(std::nearbyint(degrees)));
}

}  // namespace

ViewOrientationController::ViewOrientationController() { columns_[1].optionsEnabled = false; }

void ViewOrientationController::load() {
  ProgramState& m = programState();
  for (int place = 0; place < 2; ++place) {
    setAzimuthText(place, WholeText(m.views[place].viewAzimuth));
    columns_[place].needleAzimuth = m.views[place].viewAzimuth;
  }
  const std::vector<std::string> names = FollowableBodyNames(m.prefs.useHebrewNames != 0);
  for (OrientationColumn& c : columns_) c.bodyList = names;
  selectOptionsOfView(0);
  if (m.prefs.splitScreen == 1) {
    columns_[1].optionsEnabled = true;
    columns_[1].compassEnabled = false;
    selectOptionsOfView(1);
  }
  m.windows.orientationWindowOpen = -1;
  showPlaceNames(m.place1.name, m.place2.name);
}

// The option (and list entry) that the place's view stands for: the moon, else the sun, else
// the followed body, else the fixed azimuth.
void ViewOrientationController::selectOptionsOfView(int place) {
  const PlaceView& view = programState().views[place];
  if (view.fixedOnMoon) {
    selectOption(place, ViewOption::FixedMoon);
  } else if (view.fixedOnSun) {
    selectOption(place, ViewOption::FixedSun);
  } else if (view.followsBody) {
    selectOption(place, ViewOption::Planet);
    if (view.bodyIndex >= 0 && view.bodyIndex < kFollowableBodies)
      selectBody(place, view.bodyIndex);
  } else {
    selectOption(place, ViewOption::FixedAzimuth);
  }
}

void ViewOrientationController::selectOption(int place, ViewOption option) {
  columns_[place].option = option;
  switch (option) {
    case ViewOption::FixedMoon: fixedOnBodyClick(place, true); break;
    case ViewOption::FixedSun: fixedOnBodyClick(place, false); break;
    case ViewOption::FixedAzimuth: fixedAzimuthClick(place); break;
    case ViewOption::Planet: planetClick(place); break;
  }
  notify();
}

void ViewOrientationController::selectBody(int place, int index) {
  OrientationColumn& c = columns_[place];
  c.bodyListIndex = index >= 0 && index < static_cast<int>(c.bodyList.size()) ? index : -1;
  bodyListClick(place);
  notify();
}

// fixOnMoon (moon) and fixOnSun.
void ViewOrientationController::fixedOnBodyClick(int place, bool moon) {
  PlaceView& view = programState().views[place];
  view.fixedOnMoon = moon ? -1 : 0;
  view.fixedOnSun = moon ? 0 : -1;
  view.followsBody = 0;
  view.viewMode = moon ? kViewOnMoon : kViewOnSun;
  view.dragAllowed = 0;
  columns_[place].bodyListEnabled = false;
  columns_[place].compassEnabled = false;
  TickViewItem(place, moon ? ViewItem::Moon : ViewItem::Sun);
  EnableTiltButtons(place, false);
  hint_.clear();
  recordAndRedraw(1);
}

// fixOnAzimuth: the pane turns to the place's own azimuth and may be dragged.
void ViewOrientationController::fixedAzimuthClick(int place) {
  PlaceView& view = programState().views[place];
  view.fixedOnMoon = 0;
  view.fixedOnSun = 0;
  view.followsBody = 0;
  view.viewMode = kViewFixedAzimuth;
  view.dragAllowed = -1;
  columns_[place].bodyListEnabled = false;
  columns_[place].compassEnabled = true;
  TickViewItem(place, ViewItem::Azimuth);
  EnableTiltButtons(place, true);
  recordAndRedraw(1);
}

// fixOnPlanet: opens the list; the view changes only once an entry is chosen.
void ViewOrientationController::planetClick(int place) {
  columns_[place].bodyListEnabled = true;
  columns_[place].compassEnabled = false;
  programState().views[place].dragAllowed = 0;
  if (columns_[place].bodyListIndex >= 0) bodyListClick(place);
}

// followChosenBody: the place follows the chosen body k, named as the list names it.
void ViewOrientationController::bodyListClick(int place) {
  OrientationColumn& c = columns_[place];
  if (c.bodyListIndex < 0) return;
  ProgramState& m = programState();
  PlaceView& view = m.views[place];
  const int k = c.bodyListIndex;
  view.fixedOnMoon = 0;
  view.fixedOnSun = 0;
  view.followsBody = -1;
  view.bodyIndex = static_cast<std::int16_t>(k);
  view.viewMode = ViewCodeOfBody(k);
  m.bodies.bodyNames[k] = c.bodyList[k];
  c.compassEnabled = false;
  TickViewItem(place, ViewItem::None);
  EnableTiltButtons(place, false);
  hint_.clear();
  // Twice: the first pass computes the followed body's place, the second centres on it.
  recordAndRedraw(2);
}

void ViewOrientationController::setAzimuthText(int place, const std::string& text) {
  if (columns_[place].azimuthText == text) return;
  columns_[place].azimuthText = text;
  azimuthChanged(place);
  notify();
}

// firstAzimuthEdited/secondAzimuthEdited: a box holding a number, rounded and brought into
// 0..360 by whole turns (400 is 40, -10 is 350), turns the view to it; the orientation file and
// scripts keep the view within that range. Text on the way to a number (emptied, a lone "-",
// letters) leaves the azimuth in force, so the view does not jump to 0 while the user types.
void ViewOrientationController::azimuthChanged(int place) {
  double degrees;
  try {
    degrees = std::nearbyint(ParseStrictNumber(columns_[place].azimuthText));
  } catch (const ProgramError&) {
    return;
  }
  Normalize360Var(degrees);
  programState().views[place].viewAzimuth = degrees;
  columns_[place].needleAzimuth = degrees;
  recordAndRedraw(1);
}

void ViewOrientationController::showAzimuthInForce(int place) {
  // The azimuth is already in force: writing its text changes nothing, so no handler runs.
  const std::string text = WholeText(programState().views[place].viewAzimuth);
  if (columns_[place].azimuthText == text) return;
  columns_[place].azimuthText = text;
  notify();
}

void ViewOrientationController::stepAzimuth(int place, int direction) {
  const double current = std::clamp(programState().views[place].viewAzimuth, 0.0, 360.0);
  setAzimuthText(place, WholeText(std::clamp(current + direction * kAzimuthStep, 0.0, 360.0)));
}

void ViewOrientationController::compassClicked(int place, double x, double y) {
  const int azimuth = CompassAzimuth(x, y);
  programState().views[place].viewAzimuth = azimuth;
  setAzimuthText(place, std::to_string(azimuth));
  columns_[place].needleAzimuth = azimuth;
  recordAndRedraw(1);
  notify();
}

void ViewOrientationController::compassHovered(int place, double x, double y) {
  const PlaceView& view = programState().views[place];
  hint_ = view.fixedOnMoon || view.fixedOnSun ? "" : kCompassHint;
  if (!InCompassHintArea(x, y, kCompassWidthTwips, kCompassHeightTwips)) hint_.clear();
  notify();
}

void ViewOrientationController::accept() {
  for (int place = 0; place < 2; ++place) showAzimuthInForce(place);
  recordAndRedraw(1);
}

void ViewOrientationController::acceptAndRecord() {
  for (int place = 0; place < 2; ++place) showAzimuthInForce(place);
  ProgramState& m = programState();
  if (!m.script.recordingScript) {
    RecordedState& r = m.recorded;
    r.recordedPlace1ViewAzimuth = ToInt16(m.views[0].viewAzimuth);
    r.recordedPlace2ViewAzimuth = ToInt16(m.views[1].viewAzimuth);
    r.recordedPlace1ViewMode = m.views[0].viewMode;
    r.recordedPlace2ViewMode = m.views[1].viewMode;
    SaveOrient(0);
  }
  // A list without a chosen entry (the second column outside split screen) leaves the
  // followed body as it is.
  for (int place = 0; place < 2; ++place)
    if (m.views[place].followsBody && columns_[place].bodyListIndex >= 0)
      m.views[place].bodyIndex = static_cast<std::int16_t>(columns_[place].bodyListIndex);
  recordAndRedraw(1);
}

void ViewOrientationController::queryUnload() {
  ProgramState& m = programState();
  m.toolbarStates[kCompassToolbarState] = 0;
  if (!m.windows.appClosing && displayDialogHooks().applyToolbarStates)
    displayDialogHooks().applyToolbarStates();
  m.windows.orientationWindowOpen = 0;
}

void ViewOrientationController::setSecondPlaceEnabled(bool enabled) {
  columns_[1].optionsEnabled = enabled;
  columns_[1].compassEnabled = enabled;
  notify();
}

void ViewOrientationController::showPlaceNames(const std::string& first,
                                               const std::string& second) {
  columns_[0].placeName = first;
  columns_[1].placeName = second;
  notify();
}

// Appends the "[View]" block while a script is recorded, then redraws `redraws` times.
void ViewOrientationController::recordAndRedraw(int redraws) {
  const DisplayDialogHooks& hooks = displayDialogHooks();
  if (programState().script.recordingScript && hooks.recordView) hooks.recordView();
  for (int i = 0; i < redraws; ++i)
    if (hooks.recomputeAndShow) hooks.recomputeAndShow();
}

void ViewOrientationController::notify() {
  if (controlsChanged) controlsChanged();
}

}  // namespace bq
