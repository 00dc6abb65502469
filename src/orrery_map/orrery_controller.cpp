/*
 * The orrery window's logic without widgets: opening and closing it in programState, the orrery
 * and axes pictures, and the tilt and rotation boxes and sliders. Each control setter runs its
 * …Changed action only when the value differs. Each action sets its partner control, so a slider
 * sets its box, and the box's action sets the slider back, stopping once the values match. Changes
 * end in notify, which calls the changed hook. Dragging keeps one flag per picture and turns the
 * pointer's offset from the press into new box texts.
 */
#include "orrery_map/orrery_controller.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/angles.h"
#include "common/call_hook.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/file_checks.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

constexpr int kOrreryButton = 3;  // toolbarStates element of the orrery's button
constexpr int kOrreryPixels = 400, kAxesPixels = 60;  // 6000 and 900 twips
constexpr double kOrreryTwips = 6000, kAxesTwips = 900;
constexpr int kTiltLimit = 90, kFullTurn = 360;
// For example, a drag of 1200 twips over the 6000-twip orrery is 45·1200/6000 = 9 degrees.
constexpr double kDragDegrees = 45;  // per picture width or height of offset, each move

OrreryState& Orrery() { return programState().orrery; }

// The month of the displayed date, 0 when its text cannot be read (the next drawing with
// orbits shown then refills the tables).
std::int16_t DisplayedMonth() {
  try {
    return std::int16_t(ReadDateText(programState().instant.displayedDate).month);
  } catch (const ProgramError&) {
    return 0;
  }
}

// The box's number, nothing when its text is not a number.
std::optional<double> BoxNumber(const std::string& text) {
  try {
    return ParseStrictNumber(text);
  } catch (const ProgramError&) {
    return std::nullopt;
  }
}

}  // namespace

OrreryController::OrreryController(OrreryMapServices& services)
    : services_(services),
      orrery_(QSize(kOrreryPixels, kOrreryPixels)),
      axes_(QSize(kAxesPixels, kAxesPixels)) {}

void OrreryController::load() {
  ProgramState& m = programState();
  CallHook(services_.enableSplitScreen, false);
  // splitScreenOn may be empty, so it is tested before it is called.
  if (services_.splitScreenOn && services_.splitScreenOn()) {
    CallHook(services_.clickSplitScreen);
    splitScreenWasOn_ = true;
  }
  // -1 marks the window open; unload puts 0 back.
  m.windows.orreryWindowOpen = -1;
  CallHook(services_.orbitCoord, std::int16_t(1));
  Orrery().orbits.orbitPointsMonth = DisplayedMonth();
  fillOrbitTables();
  drawAxes();
  // While a script plays, the axes are hidden and the view controls stay disabled.
  if (m.script.playingScript) {
    setOrient(false);
  } else {
    controlsEnabled_ = true;
  }
  // Tilt 30 moves the slider from 0, whose action stores 30 and sets the text "30". The text's
  // action parses 30, and setTiltSlider(30) then changes nothing.
  setTiltSlider(Orrery().orreryTilt);
  showRotationOnSlider(Orrery().orreryRotation);
  setRotationText(std::to_string(Orrery().orreryRotation));
  RecordScriptLines({"[Toolbar]", "Orrery", "Load", ShortNumber(Orrery().orreryTilt),
                     ShortNumber(Orrery().orreryRotation)});
  notify();
}

void OrreryController::unload() {
  ProgramState& m = programState();
  m.windows.orreryWindowOpen = 0;
  m.toolbarStates[kOrreryButton] = 0;
  CallHook(services_.applyToolbarStates);
  RecordScriptLines({"[Toolbar]", "Orrery", "Unload"});
  // Split screen is enabled again unless a molad search runs without a moon search.
  CallHook(services_.enableSplitScreen,
           !(m.windows.moladSearchRunning && !m.windows.moonSearchRunning));
  if (splitScreenWasOn_) {
    splitScreenWasOn_ = false;
    CallHook(services_.clickSplitScreen);
  }
  // The tables are left with one zero point, not emptied.
  Orrery().orbits.earthOrbitPoints.assign(1, {0, 0});
  Orrery().orbits.moonOrbitPoints.assign(1, {0, 0, 0});
}

void OrreryController::drawOrrery(const OrreryInputs& in) {
  const ProgramState& m = programState();
  // Any ProgramError from the captions, the refill or the painting lands in the handler below.
  try {
    captions_ = OrreryCaptionTexts(in);
    OrreryFrame frame;
    frame.in = in;
    frame.rotation = Orrery().orreryRotation;
    frame.tilt = Orrery().orreryTilt;
    frame.orbitsShown = m.menuChecks.ephemerels != 0;
    frame.displayedTime = m.instant.displayedTime;
    frame.placeLatitude = m.place1.latitude;
    frame.sunTransit = m.dailyEvents[0].sunTransit;
    frame.orbits = &Orrery().orbits;
    if (frame.orbitsShown) {
      const std::int16_t month = DisplayedMonth();
      // A month of 0 from an unreadable date differs from any real month, so the next readable
      // date refills the tables.
      if (month != Orrery().orbits.orbitPointsMonth) {
        Orrery().orbits.orbitPointsMonth = month;
        fillOrbitTables();
      }
    }
    PaintOrrery(orrery_, frame);
    // A successful drawing re-arms the one-time error report.
    drawFailureReported_ = false;
  } catch (const ProgramError& error) {
    if (m.script.playingScript) {
      CallHook(services_.failScript);
    } else if (!drawFailureReported_) {
      drawFailureReported_ = true;
      ReportError(error, "DrawOrrery", Owner::Module, "Module1");
    }
  }
  // The hook is called on failure too, so the window shows what remains drawn.
  notify();
}

void OrreryController::fillOrbitTables() {
  const SunElementSets& sun = programState().tables.sun;
  FillOrbitTables(Orrery().orbits, programState().instant.displayedDayNumber, sun.sunMeanAnomalies[1],
                  sun.sunMeanAnomalyRates[1], sun.sunEccentricities[1],
                  sun.sunEccentricityRates[1]);
}

void OrreryController::drawAxes() {
  PaintOrreryAxes(axes_, Orrery().orreryRotation, Orrery().orreryTilt);
  notify();
}

void OrreryController::setOrient(bool ticked) {
  // An unchanged value neither records nor notifies.
  if (ticked == orient_) return;
  orient_ = ticked;
  RecordScriptLines({"[Toolbar]", "Orrery", "3D Axes"});
  notify();
}

void OrreryController::setStars(bool ticked) {
  if (ticked == stars_) return;
  stars_ = ticked;
  QImage picture;
  const std::filesystem::path file = ProgramFile(kStarFieldFile);
  // A missing or unreadable picture leaves the orrery on black, without a word.
  if (ticked && FileExists(file)) picture.load(QString::fromStdString(file.string()));
  // An unticked box, or a missing file, passes a null image.
  orrery_.setBackground(picture);
  fillOrbitTables();
  drawAxes();
  CallHook(raiseToTop);
  CallHook(services_.refresh);
  RecordScriptLines({"[Toolbar]", "Orrery", "Star Field"});
  notify();
}

void OrreryController::setTiltSlider(int value) {
  // Values are clamped before the comparison, so 120 becomes 90 and is then compared.
  value = std::clamp(value, -kTiltLimit, kTiltLimit);
  if (value == tiltSlider_) return;
  tiltSlider_ = value;
  tiltSliderChanged();
}

void OrreryController::setRotationSlider(int value) {
  value = std::clamp(value, 0, kFullTurn);
  if (value == rotationSlider_) return;
  rotationSlider_ = value;
  rotationSliderChanged();
}

void OrreryController::setTiltText(const std::string& text) {
  if (text == tiltText_) return;
  tiltText_ = text;
  tiltTextChanged();
}

void OrreryController::setRotationText(const std::string& text) {
  if (text == rotationText_) return;
  rotationText_ = text;
  rotationTextChanged();
}

void OrreryController::tiltSliderChanged() {
  Orrery().orreryTilt = std::int16_t(tiltSlider_);
  // This sets the box, whose action stores the same tilt and finds the slider already equal.
  setTiltText(std::to_string(tiltSlider_));
  CallHook(services_.ephemerals);
  if (orient_) drawAxes();
  notify();
}

void OrreryController::rotationSliderChanged() {
  Orrery().orreryRotation = std::int16_t(rotationSlider_);
  setRotationText(std::to_string(rotationSlider_));
  redrawAfterTurn();
}

void OrreryController::tiltTextChanged() {
  const std::optional<double> number = BoxNumber(tiltText_);
  if (!number) return;
  // Out-of-range text is replaced by the limit, and that change runs this action again with an
  // in-range number.
  if (*number > kTiltLimit) return setTiltText("90");
  if (*number < -kTiltLimit) return setTiltText("-90");
  Orrery().orreryTilt = ToInt16(*number);
  setTiltSlider(Orrery().orreryTilt);
  CallHook(services_.ephemerals);
  if (orient_) drawAxes();
  notify();
}

void OrreryController::rotationTextChanged() {
  const std::optional<double> number = BoxNumber(rotationText_);
  if (!number) return;
  // Beyond a full turn, the text is replaced by Normalize360's value, and that change runs this
  // action again.
  if (std::fabs(*number) > kFullTurn)
    return setRotationText(GeneralNumber(Normalize360(*number), 15));
  // Values from -360 to 360 are applied as they are, negatives included.
  Orrery().orreryRotation = ToInt16(*number);
  showRotationOnSlider(Orrery().orreryRotation);
  redrawAfterTurn();
}

void OrreryController::showRotationOnSlider(int rotation) {
  if (rotation >= 0) {
    setRotationSlider(rotation);
  } else {
    // A negative rotation sets the field directly, bypassing rotationSliderChanged, which would
    // overwrite the stored rotation with the slider value.
    rotationSlider_ = int(Normalize360(rotation));
    notify();
  }
}

void OrreryController::redrawAfterTurn() {
  CallHook(services_.ephemerals);
  if (orient_) drawAxes();
  recordAngles();
  notify();
}

void OrreryController::recordAngles() {
  RecordScriptLines({"[Toolbar]", "Orrery", "Orient", ShortNumber(Orrery().orreryTilt),
                     ShortNumber(Orrery().orreryRotation)});
}

void OrreryController::mouseDown(Picture picture, double x, double y) {
  // own is this picture's drag flag; the other picture's flag is cleared.
  bool& own = picture == Picture::Axes ? axesDragging_ : orreryDragging_;
  (picture == Picture::Axes ? orreryDragging_ : axesDragging_) = false;
  // A second press during a drag keeps the first start point.
  if (own) return;
  own = true;
  dragStartX_ = std::nearbyint(x);
  dragStartY_ = std::nearbyint(y);
}

void OrreryController::mouseMove(Picture picture, double x, double y) {
  // A move over the orrery ends an axes drag, but a move over the axes leaves an orrery drag.
  if (picture == Picture::Orrery) axesDragging_ = false;
  if (!(picture == Picture::Axes ? axesDragging_ : orreryDragging_)) return;
  const double size = picture == Picture::Axes ? kAxesTwips : kOrreryTwips;
  // The start point is never moved, so each move adds the whole offset since the press to the
  // current angles again.
  const std::int16_t turn = ToInt16(kDragDegrees * (x - dragStartX_) / size);
  const std::int16_t tilt = ToInt16(kDragDegrees * (dragStartY_ - y) / size);
  // The boxes' numbers are the angles in force (a box that holds no number keeps them).
  setRotationText(GeneralNumber(Normalize360(Orrery().orreryRotation + turn), 15));
  // Tilt beyond ±90 is brought back to the limit by tiltTextChanged.
  setTiltText(std::to_string(Orrery().orreryTilt + tilt));
}

void OrreryController::mouseUp(Picture picture) {
  (picture == Picture::Axes ? axesDragging_ : orreryDragging_) = false;
}

void OrreryController::notify() { CallHook(changed); }

}  // namespace bq
