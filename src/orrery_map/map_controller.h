#pragma once
// MapWindow without its window: the map canvas, the longitude and latitude boxes, the line
// and terminator boxes, the caption and the status text, and what opening, closing, the
// pointer, the boxes and DrawTerminator do. The mode is programState().shell.mapMode, read in every
// handler: 1 and 2 pick the first or second place for the places dialog, 3 and 4 show a
// place's lines, 5 the day/night terminator. Setting a box from code runs its action exactly
// when its state changes.
#include <functional>
#include <string>

#include "orrery_map/orrery_map_services.h"
#include "platform/twips_canvas.h"

namespace bq {

inline constexpr int kMapHelpTopic = 1010;
inline constexpr const char* kLongitudeNotANumber =
    "The longitude must be a number of degrees, east positive (for example 35.21667).";
// "Map of the world" followed by 148 blanks and "(press F1 for help)".
std::string MapDesignCaption();

class MapController {
 public:
  // The canvas (778 by 390 pixels) with the world map picture as its background.
  explicit MapController(OrreryMapServices& services = orreryMapServices());

  // load: nothing while mapLoaded is set; otherwise sets it, then the caption, status
  // text and boxes for the mode, and the place mark.
  void load();
  // unload: clears mapLoaded, records closing the terminator map, unticks the
  // terminator, clears the map menu items' check marks, and brings the places dialog back
  // in modes 1 and 2.
  void unload();

  // Form_MouseMove at map twips (x, y): the read-out in modes 1 and 2.
  void mouseMove(double x, double y);
  // Form_MouseUp: a left release in mode 1 or 2 writes the boxes' coordinates into the places
  // dialog. Returns whether the window closes: always, except after a left release in mode 1
  // or 2 whose longitude text is not a number (a message says so; nothing is written).
  bool mouseUp(bool leftButton);
  // Enter in Text1 or Text2: the same as a left release.
  bool enterInBox() { return mouseUp(true); }

  // What the user types into Text1 (longitude) and Text2 (latitude).
  void typeLongitude(const std::string& text) { longitudeText_ = text; }
  void typeLatitude(const std::string& text) { latitudeText_ = text; }
  void setTerminator(bool ticked);     // chkTerminator
  void setLatitudeLine(bool ticked);   // chkLatLine
  void setLongitudeLine(bool ticked);  // chkLonLine

  // RenewLines: the place mark and the ticked lines for the mode, and in modes 3 to 5 the
  // place's coordinates in the boxes and its name in the status bar.
  void renewLines();
  // DrawTerminator: the Sun's hour angle at the first place and its declination, degrees.
  // Errors are left to the caller (the recompute cycle).
  void drawTerminator(double hourAngle, double declination);

  const TwipsCanvas& canvas() const { return canvas_; }
  const std::string& caption() const { return caption_; }
  const std::string& status() const { return status_; }
  const std::string& longitudeText() const { return longitudeText_; }
  const std::string& latitudeText() const { return latitudeText_; }
  bool boxesEnabled() const { return boxesEnabled_; }
  bool latitudeLineTicked() const { return latitudeLine_; }
  bool longitudeLineTicked() const { return longitudeLine_; }
  bool linesEnabled() const { return linesEnabled_; }
  bool terminatorTicked() const { return terminator_; }
  bool terminatorEnabled() const { return terminatorEnabled_; }

  // Called after every change of the controls or the canvas.
  std::function<void()> changed;

 private:
  void linesChanged();
  void notify();

  OrreryMapServices& services_;
  TwipsCanvas canvas_;
  std::string caption_ = MapDesignCaption();
  std::string status_ =
      "Move cursor  to desired location, or input coordinates, and click (old location is "
      "marked by a circle)";
  std::string longitudeText_ = "-44.3234", latitudeText_ = "31.3432";
  bool boxesEnabled_ = true;
  bool latitudeLine_ = false, longitudeLine_ = false, linesEnabled_ = false;
  bool terminator_ = false, terminatorEnabled_ = true;
};

}  // namespace bq
