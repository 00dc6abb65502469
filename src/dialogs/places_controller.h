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
    bool nameTyped = false;  // the name was typed since the last choice, not yet confirmed
    // The name the column bears: as the window opened, or as chosen or confirmed last.
    // Confirming it again is no choice.
    std::string borneName;
    // Each box typed, picked on the map or taken from the GPS receiver since the column's last
    // choice of a record: the user gave it, and a record taken without a choice keeps it.
    std::array<bool, 4> given{};
    // A name confirmed now stands at the coordinates given.
    bool coordinatesGiven() const { return given[kLongitude] || given[kLatitude]; }
  };

  explicit PlacesController(DialogServices& services = dialogServices());

  // load: both columns from the places in force and their list positions; a place that no
  // record bearing its name stands for (not from the list, or a script's) shows its own name.
  void load();
  const Column& column(int place) const { return columns_[place]; }

  // What the user types: a typed name chooses no list entry until the user confirms it.
  void typeName(int place, const std::string& text);
  void typeBox(int place, Box box, const std::string& text);
  // chooseFirstListEntry / chooseSecondListEntry: the entry's name, coordinates, height and
  // zone, over whatever the user gave.
  void chooseEntry(int place, int index);
  // The user confirms a typed name (Enter, leaving the box, a button): `shown` is the name box's
  // text, a completion included; blanks around it (every Unicode space) do not count. The name
  // the column bears, typed again as it bears it or in a case no record bears, changes no box:
  // a column at a record stays at it under the record's name, and a place of the user's own
  // stays one under the name as typed, whatever record bears the name in another case. Another
  // name, typed with no coordinates given since the last choice, chooses the record bearing it
  // (as written before one differing only in case, the one the column stands at before the
  // first) as a pick in the drop-down does. Otherwise the boxes stay and the name stands at
  // their coordinates, a record's only where one bearing it stands there, taken whole but for
  // the boxes given since the last choice. Does nothing to a name not typed since the last
  // choice, so that leaving the box keeps coordinates typed beside a chosen name.
  void confirmName(int place, const std::string& shown);
  // The place list was read again under the open window: each column's chosen entry becomes the
  // one that now bears its name at its coordinates, none where no entry does; what the user
  // typed stays.
  void followReloadedList();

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
  // The GPS buttons: the first with a fix, the second too while its place's group is enabled.
  // followGpsFix asks the receiver again; it runs whenever the fix is gained or lost.
  bool gpsEnabled(int place) const;
  void followGpsFix();
  bool mapEnabled(int place) const;

 private:
  // The entries, from 0 (-1 none), that the two name boxes and the two places in force stand
  // for in the list as it is now, and the one Append renamed.
  struct StandingEntries {
    std::array<int, 2> chosen{-1, -1}, live{-1, -1};
    int renamed = -1;
  };
  StandingEntries standingEntries() const;
  // ResortPlaces: sorts the file, reloads the list, and puts both name boxes on their records'
  // new places, their number boxes as they stand (a name box that names no record keeps its
  // text, choosing none); the places in force take the positions of the records standing at
  // their own coordinates (a record renamed by Append renames the places standing there).
  // `standing` holds the entries of the list as the file held them before the re-sort.
  void resortPlaces(const StandingEntries& standing);
  // The re-sort under the busy pointer.
  void sortPlaceList(const StandingEntries& standing);
  // The column takes entry `index`: its name and position, and its values in every box the user
  // did not give since the last choice.
  void takeEntry(int place, int index);
  PlaceRecord& place(int index) { return programState().place(index); }
  const PlaceRecord& place(int index) const { return programState().place(index); }

  DialogServices& services_;
  std::array<Column, 2> columns_;
  Flag acceptingNewPlace_ = 0;
  bool secondPlaceEnabled_ = true;
  bool gpsFix_ = false;  // the receiver had a fix when last asked
};

}  // namespace bq
