/*
 * Holds the map window's state and does its drawing; the window only shows the result. load and
 * unload set and clear the shared window flags, and the pointer and boxes update the coordinate
 * texts. renewLines paints the place mark on the canvas. Every handler rereads the map mode from
 * the program state, and each change ends in notify, which calls changed. While the terminator is
 * on, line changes call the ephemerals service instead of clearing the canvas.
 */
#include "orrery_map/map_controller.h"

#include <QSize>

#include "common/call_hook.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"
#include "orrery_map/map_geometry.h"
#include "orrery_map/map_painter.h"
#include "orrery_map/map_picture.h"

namespace bq {
namespace {

constexpr int kMapPixelsWide = 778, kMapPixelsHigh = 390;  // 11670 by 5850 twips
constexpr int kLongitudeBox = 0, kLatitudeBox = 1;
constexpr const char* kLinesOf = "Latitude & Longitude lines of ";

std::int16_t Mode() { return programState().shell.mapMode; }
bool Locating() { return Mode() == 1 || Mode() == 2; }

}  // namespace

std::string MapDesignCaption() {
  return "Map of the world" + std::string(148, ' ') + "(press F1 for help)";
}

MapController::MapController(OrreryMapServices& services)
    : services_(services), canvas_(QSize(kMapPixelsWide, kMapPixelsHigh)) {
  canvas_.setBackground(WorldMapPicture());
  canvas_.setLineWidth(2);
  canvas_.clear();
}

void MapController::load() {
  ProgramState& m = programState();
  if (m.windows.mapLoaded) return;
  // Set first, so a second load while the window is open does nothing; the shared flags use -1 for
  // set and 0 for clear.
  m.windows.mapLoaded = -1;
  const std::int16_t mode = Mode();
  if (mode == 1) caption_ += " (locate 1st Place)";
  if (mode == 2) caption_ += " (locate 2nd Place)";
  if (mode == 3 || mode == 5) status_ = kLinesOf + m.place1.name;
  if (mode == 4) status_ = kLinesOf + m.place2.name;
  // Each line setter acts only when its tick changes, so on a first load both calls redraw before
  // renewLines.
  if (Locating()) {
    linesEnabled_ = true;
    setLatitudeLine(true);
    setLongitudeLine(true);
  } else {
    linesEnabled_ = false;
    setLongitudeLine(true);
    setLatitudeLine(true);
    boxesEnabled_ = false;
    if (mode == 5) {
      // The terminator box is enabled only while no script plays, but the terminator is ticked
      // either way.
      terminatorEnabled_ = m.script.playingScript == 0;
      setTerminator(true);
    }
  }
  renewLines();
}

void MapController::unload() {
  ProgramState& m = programState();
  m.windows.mapLoaded = 0;
  if (Mode() == 5) RecordScriptLines({"[Toolbar]", "Terminator", "Unload"});
  // Unticking clears the canvas and redraws the mark; terminatorOn is cleared afterwards in any
  // case.
  if (terminator_) setTerminator(false);
  m.windows.terminatorOn = 0;
  CallHook(services_.clearMapMenuChecks);
  if (Locating()) CallHook(services_.placesToFront);
}

void MapController::mouseMove(double x, double y) {
  if (Mode() > 2) return;
  MapReadout readout;
  if (!PointerReadout(x, y, readout)) return;
  longitudeText_ = readout.longitude;
  latitudeText_ = readout.latitude;
  notify();
}

bool MapController::mouseUp(bool leftButton) {
  // Returning true closes the window, so right releases and modes 3 to 5 close it at once.
  if (!leftButton || !Locating()) return true;
  double longitude = 0;
  try {
    // Only the longitude is checked, and strictly, so "35.2x" fails; the latitude text is passed
    // on as typed.
    longitude = ParseStrictNumber(longitudeText_);
  } catch (const ProgramError&) {
    // No zone can be formed: the map stays up for another pick.
    messageBoxes().inform(kLongitudeNotANumber, kProgramName, MessageBoxes::Icon::Exclamation);
    return false;
  }
  // The place index is Mode() - 1, so 0 or 1. The zone comes from the parsed longitude.
  CallHook(services_.writePlacesBoxes, Mode() - 1, longitudeText_, latitudeText_,
           std::to_string(WholeHourZone(longitude)));
  return true;
}

void MapController::setTerminator(bool ticked) {
  // Setting the box to its present state runs nothing.
  if (ticked == terminator_) return;
  terminator_ = ticked;
  WindowFlags& windows = programState().windows;
  // In both branches terminatorOn changes before the ephemerals service is called, so the service
  // sees the new state.
  if (ticked) {
    canvas_.setDrawMode(DrawMode::CopyPen);
    canvas_.setLineWidth(1);
    canvas_.setLineStyle(LineStyle::Solid);
    windows.terminatorOn = -1;
    CallHook(services_.ephemerals);
  } else {
    canvas_.clear();
    windows.terminatorOn = 0;
    CallHook(services_.ephemerals);
    renewLines();
  }
  notify();
}

void MapController::setLatitudeLine(bool ticked) {
  if (ticked == latitudeLine_) return;
  latitudeLine_ = ticked;
  linesChanged();
}

void MapController::setLongitudeLine(bool ticked) {
  if (ticked == longitudeLine_) return;
  longitudeLine_ = ticked;
  linesChanged();
}

void MapController::linesChanged() {
  // Clearing the canvas would also remove the terminator, so it is left as drawn and the
  // ephemerals service is called instead.
  if (programState().windows.terminatorOn) {
    CallHook(services_.ephemerals);
  } else {
    canvas_.clear();
    renewLines();
  }
  notify();
}

void MapController::renewLines() {
  const ProgramState& m = programState();
  double x = 0, y = 0;
  // A box being typed marks 0 until it holds a number, whether it is empty or too large.
  const auto boxNumber = [&](int place, int box) {
    try {
      // Without the placesBoxText service every box reads 0.
      return services_.placesBoxText ? LeadingNumber(services_.placesBoxText(place, box)) : 0.0;
    } catch (const ProgramError&) {
      return 0.0;
    }
  };
  if (Locating()) {
    const int place = Mode() - 1;
    x = MapX(boxNumber(place, kLongitudeBox));
    y = MapY(boxNumber(place, kLatitudeBox));
  } else {
    const PlaceRecord& place = Mode() == 4 ? m.place2 : m.place1;
    x = MapX(place.longitude);
    y = MapY(place.latitude);
    longitudeText_ = GeneralNumber(place.longitude, 15);
    latitudeText_ = GeneralNumber(place.latitude, 15);
    status_ = kLinesOf + place.name;
  }
  PaintPlaceMark(canvas_, x, y, latitudeLine_, longitudeLine_);
  notify();
}

void MapController::drawTerminator(double hourAngle, double declination) {
  // The mark is repainted after the terminator so that it lies on top of it.
  PaintTerminator(canvas_, hourAngle, declination, programState().place1.longitude);
  renewLines();
}

void MapController::notify() { CallHook(changed); }

}  // namespace bq
