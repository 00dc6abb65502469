#pragma once
// The viewing-orientation window's controls and handlers (ViewOrientationWindow), without the
// window. Each place (0 first, 1 second) has four options, a list of the bodies it can follow,
// an azimuth box with an up-down control, and a compass. Every handler writes the place's
// PlaceView in programState() at once; the controls live only as long as the window.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace bq {

enum class ViewOption { FixedMoon, FixedSun, FixedAzimuth, Planet };

// One place's column of controls.
struct OrientationColumn {
  ViewOption option = ViewOption::FixedMoon;  // selected at design
  bool optionsEnabled = true;                 // the option frame and its four options
  std::vector<std::string> bodyList;          // cmbPlanets, filled on loading
  int bodyListIndex = -1;                     // -1: no entry chosen ("Pick a planet")
  bool bodyListEnabled = false;
  bool compassEnabled = false;  // azimuth box, up-down, its label, compass frame and picture
  std::string azimuthText = "0";
  double needleAzimuth = 0;  // degrees
  std::string placeName;
};

inline constexpr const char* kCompassHint = "Click on the compass to set an azimuth";

class ViewOrientationController {
 public:
  // The controls as designed: the second column's options disabled.
  ViewOrientationController();

  // load: the azimuth boxes and needles from the places' view azimuths, the body lists
  // in the naming preference, each column's option (and body) from its place's view (the
  // second column only in split screen), the window flag and the place names.
  void load();

  // Selects an option, by the user or by code, and runs its click handler.
  void selectOption(int place, ViewOption option);
  // Chooses entry `index` of the place's body list and runs followChosenBody; -1 clears it.
  void selectBody(int place, int index);
  // Writes the place's azimuth box and, when its text changes, runs firstAzimuthEdited/secondAzimuthEdited.
  void setAzimuthText(int place, const std::string& text);
  // The box shows the place's view azimuth again, in place of text that is not a number: on
  // leaving the box and on either Accept.
  void showAzimuthInForce(int place);
  // The up-down control: steps the box by 10 degrees (`direction` +1 or -1) within 0..360.
  void stepAzimuth(int place, int direction);
  // A left-button release over the compass at (x, y) twips (skyMouseReleased).
  void compassClicked(int place, double x, double y);
  // The pointer over the compass at (x, y) twips (skyMouseMoved).
  void compassHovered(int place, double x, double y);
  // Accept and Accept & Record, the boxes showing the azimuths they accept; the window stays
  // open.
  void accept();
  void acceptAndRecord();
  // unload: releases the toolbar button and clears the window flag.
  void queryUnload();

  // The split-screen command: enables or disables the second place's options, azimuth box,
  // up-down control, label, compass frame and compass.
  void setSecondPlaceEnabled(bool enabled);
  // RenewPlaces and the search window: the names under the two headings.
  void showPlaceNames(const std::string& first, const std::string& second);

  const OrientationColumn& column(int place) const { return columns_[place]; }
  const std::string& hint() const { return hint_; }  // panel 1 of the status bar

  // Called after every change of the controls, so that a window can show them again.
  std::function<void()> controlsChanged;

 private:
  void fixedOnBodyClick(int place, bool moon);
  void fixedAzimuthClick(int place);
  void planetClick(int place);
  void bodyListClick(int place);
  void azimuthChanged(int place);
  void selectOptionsOfView(int place);
  void recordAndRedraw(int redraws);
  void notify();

  std::array<OrientationColumn, 2> columns_;
  std::string hint_;
};

}  // namespace bq
