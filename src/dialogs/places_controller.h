#pragma once
// PlacesDialog without its window: the two places' name boxes and number boxes, and what
// Append, Accept, the GPS and map buttons and closing do with them and the place list.
#include <array>
#include <string>

#include "common/program_state.h"
#include "dialogs/dialog_services.h"

namespace bq {

class PlacesController {
 public:
  enum Box { kLongitude, kLatitude, kHeight, kZone };
  // One place's column of the window.
  struct Column {
    std::string name;      // the name box's text
    int selected = -1;     // the list entry chosen in the name box, -1 none
    std::array<std::string, 4> boxes;  // longitude, latitude, height, zone as typed
  };

  explicit PlacesController(DialogServices& services = dialogServices());

  // load: both columns from the places in force and their list positions; a place not from
  // the list shows its own name.
  void load();
  const Column& column(int place) const { return columns_[place]; }

  // What the user types: a typed name chooses no list entry, though Accept and the re-sort
  // take it for the saved place that bears it at the coordinates typed.
  void typeName(int place, const std::string& text);
  void typeBox(int place, Box box, const std::string& text);
  // chooseFirstListEntry / chooseSecondListEntry: the entry's name, coordinates, height and zone.
  void chooseEntry(int place, int index);

  // appendFirstPlace / appendSecondPlace (place 0 or 1). True when the user took the new
  // place at once, which accepts and closes the window.
  bool append(int place);
  // acceptPlaces: the boxes become the places; true when the window closes.
  bool accept();
  // acceptAndRecord: Accept, then the orientation file unless a script is recorded.
  bool acceptAndRecord();
  // takeGpsFixForFirstPlace / takeGpsFixForSecondPlace: the receiver's fix into the place's boxes.
  void takeGpsFix(int place);
  // pickFirstPlaceOnMap / pickSecondPlaceOnMap: the world map picks this place.
  void locateOnMap(int place);
  // unload.
  void close();

  // The second place's group follows the split screen; the main window sets it while open.
  bool secondPlaceEnabled() const { return secondPlaceEnabled_; }
  void setSecondPlaceEnabled(bool enabled) { secondPlaceEnabled_ = enabled; }
  bool gpsEnabled(int place) const { return gpsEnabled_[place]; }
  bool mapEnabled(int place) const;

 private:
  // ResortPlaces: sorts the file, reloads the list, and puts both name boxes on their records'
  // new places (a name box that names no record keeps its text, choosing none); the places in
  // force take the positions of the records standing at their own coordinates.
  void resortPlaces();
  // The re-sort under the busy pointer.
  void sortPlaceList();
  PlaceRecord& place(int index) { return programState().place(index); }

  DialogServices& services_;
  std::array<Column, 2> columns_;
  Flag acceptingNewPlace_ = 0;
  bool secondPlaceEnabled_ = true;
  std::array<bool, 2> gpsEnabled_{false, false};
};

}  // namespace bq
