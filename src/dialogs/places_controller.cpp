#include "dialogs/places_controller.h"

#include <QCursor>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "calendar/shift_date_time.h"
#include "common/errors.h"
#include "common/place_list.h"
#include "common/place_list_damage.h"
#include "common/place_name_check.h"
#include "common/place_ranges.h"
#include "common/program_folder.h"
#include "common/script_recorders.h"
#include "common/text_numbers.h"
#include "dialogs/place_list_file.h"

namespace bq {
namespace {

constexpr const char* kForm = "brellplacefm";
constexpr int kLocationButton = 2;  // toolbarStates element of the "Location" button

// A name or number box's text without the blanks around it: every Unicode space counts, as a
// name pasted from a web page may end in a no-break space.
std::string TrimBlanks(const std::string& text) {
  return QString::fromStdString(text).trimmed().toStdString();
}

// Whether two names are one, whatever the case of their letters and the blanks around them.
bool SameName(const std::string& a, const std::string& b) {
  return QString::fromStdString(TrimBlanks(a)).compare(QString::fromStdString(TrimBlanks(b)),
                                                      Qt::CaseInsensitive) == 0;
}

bool SamePlace(const PlaceListRecord& a, const PlaceListRecord& b) {
  return SameCoordinates(a.longitude, a.latitude, b.longitude, b.latitude);
}

// Whether list entry `index` names a place at the coordinates of a column's longitude and
// latitude boxes, read as numbers ("35.2" stands for an entry of 35.20); boxes holding no
// number stand for no entry.
bool EntryAtBoxes(const PlaceList& list, int index, const PlacesController::Column& column) {
  if (!list.holdsPlace(index)) return false;
  try {
    const auto& coords = list.placeListCoords[std::size_t(index)];
    return SameCoordinates(ParseStrictNumber(column.boxes[PlacesController::kLongitude]),
                           ParseStrictNumber(column.boxes[PlacesController::kLatitude]),
                           coords[0], coords[1]);
  } catch (const ProgramError&) {
    return false;
  }
}

// Which records bear a name: only those bearing it as written, or those too whose name differs
// only in case, as the name box completes names.
enum class NameCase { AsWritten, AnyCase };
// Where the record may stand: only at the column's coordinates, or anywhere.
enum class Standing { AtColumn, Anywhere };

// The list entry bearing `name` (blanks around the entries' names aside): one bearing it as
// written before one differing in case; among those, the one standing at the column's
// coordinates before the first in the list. -1 when none does, or the name is empty.
int EntryNamed(const PlaceList& list, const std::string& name,
               const PlacesController::Column& column, NameCase nameCase, Standing standing) {
  const QString wanted = QString::fromStdString(name);
  if (wanted.isEmpty()) return -1;
  for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    if (sensitivity == Qt::CaseInsensitive && nameCase == NameCase::AsWritten) break;
    int first = -1;
    for (int i = 0; i <= list.placeListLast; ++i) {
      if (!list.holdsPlace(i) ||
          QString::fromStdString(TrimBlanks(list.placeListNames[std::size_t(i)]))
                  .compare(wanted, sensitivity) != 0)
        continue;
      if (EntryAtBoxes(list, i, column)) return i;
      if (first < 0) first = i;
    }
    if (first >= 0 && standing == Standing::Anywhere) return first;
  }
  return -1;
}

// The list entry that a column stands for: the one chosen in its name box while it still
// bears the box's name, else one that bears the box's name as written (names that differ only
// in case are separate entries); either only where it stands at the column's coordinates. -1
// when none does.
int ColumnEntry(const PlaceList& list, const PlacesController::Column& column) {
  if (list.holdsPlace(column.selected) && list.placeListNames[column.selected] == column.name &&
      EntryAtBoxes(list, column.selected, column))
    return column.selected;
  return EntryNamed(list, TrimBlanks(column.name), column, NameCase::AsWritten,
                    Standing::AtColumn);
}

// The hourglass while the list is rewritten.
class BusyCursor {
 public:
  BusyCursor() {
    if (qGuiApp) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~BusyCursor() {
    if (qGuiApp) QGuiApplication::restoreOverrideCursor();
  }
};

// The first of a column's number boxes that holds no number in its range, as a message naming
// the box; none when all four are usable. A box is read by its leading number, as Accept
// takes it; a number beyond the double range is out of range too.
std::optional<std::string> BadBox(int place, const PlacesController::Column& column) {
  const struct {
    const char* name;
    ValueRange range;
    const char* unit;
  } boxes[] = {{"Longitude", kLongitudeRange, "degrees"},
               {"Latitude", kLatitudeRange, "degrees"},
               {"Height", kHeightRange, "m"},
               {"Time difference", kZoneRange, "hours"}};
  for (int box = 0; box < 4; ++box) {
    bool usable = false;
    try {
      usable = boxes[box].range.holds(LeadingNumber(column.boxes[box]));
    } catch (const ProgramError&) {
    }
    if (usable) continue;
    return std::string(place == 0 ? "First Place" : "Second Place") + ": the " +
           boxes[box].name + " box must hold a number from " +
           DecimalText(boxes[box].range.low, 0, 0) + " to " +
           DecimalText(boxes[box].range.high, 0, 0) + " " + boxes[box].unit +
           ".\nPlease correct it; nothing has been changed.";
  }
  return std::nullopt;
}

// Why a place cannot bear a name with `fault`.
std::string NameFaultMessage(PlaceNameFault fault) {
  if (fault == PlaceNameFault::Quote)
    return "A place name cannot hold a double quote (\"). Please write the name without it.";
  return "A place name cannot hold a control character (such as a tab or a line break) or more "
         "than " + std::to_string(kPlaceNameMaxLength) + " characters. Please correct the name.";
}

}  // namespace

PlacesController::PlacesController(DialogServices& services) : services_(services) {}

void PlacesController::load() {
  programState().windows.placesWindowOpen = -1;
  acceptingNewPlace_ = 0;
  const PlaceList& list = programState().placeList;
  for (int p = 0; p < 2; ++p) {
    columns_[p] = Column{};
    const std::int32_t position = PlaceListPosition(list, place(p));
    // A record stands for the place only under the place's own name: a script's place at a
    // record's coordinates shows the script's name.
    if (position > 0 &&
        TrimBlanks(list.placeListNames[std::size_t(position - 1)]) == TrimBlanks(place(p).name)) {
      chooseEntry(p, position - 1);
    } else {
      // A place that no record stands for shows its own name, so that Accept keeps it.
      columns_[p].name = columns_[p].borneName = place(p).name;
      columns_[p].selected = -1;
    }
    const PlaceRecord& r = place(p);
    columns_[p].boxes = {PlainNumber(r.longitude), PlainNumber(r.latitude),
                         PlainNumber(r.height), PlainSingle(r.timeZone)};
  }
  secondPlaceEnabled_ = !services_.splitScreenOn || services_.splitScreenOn();
  followGpsFix();
}

void PlacesController::followGpsFix() {
  gpsFix_ = services_.gpsFix && services_.gpsFix().has_value();
}

bool PlacesController::gpsEnabled(int p) const {
  return gpsFix_ && (p == 0 || secondPlaceEnabled_);
}

void PlacesController::typeName(int p, const std::string& text) {
  columns_[p].name = text;
  columns_[p].selected = -1;
  columns_[p].nameTyped = true;
}

void PlacesController::confirmName(int p, const std::string& shown) {
  Column& c = columns_[p];
  if (!c.nameTyped) return;
  c.nameTyped = false;
  c.name = TrimBlanks(shown);
  c.selected = -1;
  const PlaceList& list = programState().placeList;
  const std::string borneBefore = TrimBlanks(c.borneName);
  // The name the column bears, typed in another case, is still that name, unless a record
  // bears it as typed: that record's name is another name.
  const bool borne = SameName(c.name, borneBefore) &&
                     (c.name == borneBefore ||
                      EntryNamed(list, c.name, c, NameCase::AsWritten, Standing::Anywhere) < 0);
  c.borneName = c.name;
  if (borne) {
    // Confirmed again, the name changes no box: the column stays at the record it stood at,
    // the one bearing the name as the column bore it at the column's coordinates; a place of
    // the user's own stays one, even beside a record whose name differs only in case.
    const int entry = EntryNamed(list, borneBefore, c, NameCase::AsWritten, Standing::AtColumn);
    if (entry < 0) return;
    c.selected = entry;
    c.name = c.borneName = list.placeListNames[std::size_t(entry)];
    return;
  }
  if (!c.coordinatesGiven()) {
    chooseEntry(p, EntryNamed(list, c.name, c, NameCase::AnyCase, Standing::Anywhere));
    return;
  }
  // The boxes stay; a record bearing the name that stands at their coordinates is the place,
  // taken whole but for the boxes given.
  const int entry = EntryNamed(list, c.name, c, NameCase::AnyCase, Standing::AtColumn);
  if (entry >= 0) takeEntry(p, entry);
}

void PlacesController::followReloadedList() {
  for (Column& c : columns_) {
    if (c.selected < 0) continue;
    // The entry numbers are the old reading's: the record is found again by its name.
    c.selected = -1;
    c.selected = ColumnEntry(programState().placeList, c);
  }
}

void PlacesController::typeBox(int p, Box box, const std::string& text) {
  columns_[p].boxes[box] = text;
  columns_[p].given[box] = true;
}

void PlacesController::chooseEntry(int p, int index) {
  if (!programState().placeList.holdsPlace(index)) return;
  columns_[p].given = {};
  takeEntry(p, index);
}

void PlacesController::takeEntry(int p, int index) {
  const PlaceList& list = programState().placeList;
  Column& c = columns_[p];
  c.selected = index;
  c.nameTyped = false;
  c.name = c.borneName = list.placeListNames[index];
  const auto& coords = list.placeListCoords[index];
  const std::array<std::string, 4> values{PlainNumber(coords[0]), PlainNumber(coords[1]),
                                          PlainNumber(coords[2]),
                                          PlainSingle(list.placeListZones[index])};
  for (int box = 0; box < 4; ++box)
    if (!c.given[box]) c.boxes[box] = values[box];
}

bool PlacesController::append(int p) {
  const std::string procedure = p == 0 ? "Append1but_Click" : "Append2but_Click";
  const Column& c = columns_[p];
  const std::string name = TrimBlanks(c.name);
  // The list's loader leaves out a line whose name fails the check, so such a name is never
  // written; the list's form has no escape for a quote either.
  if (const PlaceNameFault fault = FindPlaceNameFault(name); fault != PlaceNameFault::None) {
    messageBoxes().inform(NameFaultMessage(fault), kProgramName);
    return false;
  }
  if (const auto bad = BadBox(p, c)) {
    messageBoxes().inform(*bad, kProgramName);
    return false;
  }
  if (messageBoxes().ask("Append this place to the place list?", kProgramName,
                         MessageBoxes::Buttons::YesNo, MessageBoxes::Icon::Question) !=
      MessageBoxes::Answer::Yes)
    return false;

  int position = 0;  // the new record's place in the list
  StandingEntries standing = standingEntries();
  try {
    const PlaceListRecord added{name, LeadingNumber(c.boxes[kLongitude]),
                                LeadingNumber(c.boxes[kLatitude]), LeadingNumber(c.boxes[kHeight]),
                                LeadingNumber(c.boxes[kZone])};
    // A line that the loader leaves out of the list stays in the file as it stands.
    std::vector<PlaceListLine> lines = ReadPlaceListFile(ProgramFile(kPlaceListFile));
    // The damaged lines as the user left them, so that the re-sort's reload, which moves
    // records around them, finds them where they stand now.
    NoteDamagedLines(lines);
    for (const PlaceListLine& line : lines) {
      if (line.record && TrimBlanks(line.record->name) == added.name) {
        messageBoxes().inform(std::string("Place with same name already recorded!\n") +
                                  (p == 0 ? "You must pick an unique name."
                                          : "You must pick an unique name?"),
                              kProgramName, MessageBoxes::Icon::Information);
        return false;
      }
    }
    std::size_t entry = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i].record || !SamePlace(*lines[i].record, added)) continue;
      if (messageBoxes().ask("Same place recorded with different name!\nDo you want to overwrite?",
                             kProgramName, MessageBoxes::Buttons::YesNoCancel,
                             MessageBoxes::Icon::Question) !=
          MessageBoxes::Answer::Yes)
        return false;
      entry = i;
      break;
    }
    PlaceListLine line;
    line.text = FormatPlaceListRecord(added);
    line.record = added;
    if (entry == lines.size()) {
      lines.push_back(line);
    } else {
      lines[entry] = line;  // the record standing there takes the new name
      standing.renamed = static_cast<int>(entry);
    }
    std::vector<std::string> texts;
    for (const PlaceListLine& written : lines) texts.push_back(written.text);
    WritePlaceListLines(texts, ProgramFile(kPlaceListFile));
    // The list mirrors what was written; the re-sort reloads it.
    FillPlaceList(lines);
    position = static_cast<int>(entry);
  } catch (const ProgramError& error) {
    ReportError(error, procedure, Owner::Form, kForm);
    return false;
  }

  // The window's row takes the new record; the place in force changes only at Accept.
  chooseEntry(p, position);
  standing.chosen[p] = position;
  resortPlaces(standing);
  const std::string use = p == 0
      ? "Do you wish to use the newly recorded place as the first place?"
      : "Do you wish to use the newly recorded place as the second place?";
  if (messageBoxes().ask(use, "BrellQuarnet", MessageBoxes::Buttons::YesNoCancel) ==
      MessageBoxes::Answer::Yes) {
    acceptingNewPlace_ = -1;
    if (accept()) return true;
  }
  if (programState().windows.orreryWindowOpen) CallHook(services_.orreryToTop);
  return false;
}

PlacesController::StandingEntries PlacesController::standingEntries() const {
  const PlaceList& list = programState().placeList;
  StandingEntries standing;
  for (int p = 0; p < 2; ++p) {
    standing.chosen[p] = ColumnEntry(list, columns_[p]);
    standing.live[p] = PlaceListPosition(list, place(p)) - 1;
  }
  return standing;
}

void PlacesController::resortPlaces(const StandingEntries& standing) {
  sortPlaceList(standing);
  // A line edited into the file meanwhile that cannot be read is told of with the normal pointer.
  TellPlaceListDamage();
}

void PlacesController::sortPlaceList(const StandingEntries& standing) {
  BusyCursor busy;
  try {
    const PlaceList& list = programState().placeList;
    const std::vector<int> order = ResortPlaceListFile();
    LoadPlaceList();
    const auto sortedPosition = [&order](int entry) {  // from 1, 0 where it went
      const auto found = std::find(order.begin(), order.end(), entry);
      return entry >= 0 && found != order.end() ? std::int32_t(found - order.begin()) + 1 : 0;
    };
    bool renamed = false;
    for (int p = 0; p < 2; ++p) {
      PlaceRecord& inForce = place(p);
      inForce.listIndex = PlaceListPosition(list, sortedPosition(standing.live[p]),
                                            inForce.longitude, inForce.latitude, inForce.name);
      if (inForce.listIndex > 0) {
        const std::string& name = list.placeListNames[inForce.listIndex - 1];
        if (standing.live[p] >= 0 && standing.live[p] == standing.renamed) {
          renamed = true;
          inForce.name = name;
        }
        CallHook(services_.showPlaceName, p, name);
      }
      // A name box follows its record to its new row, under the name the record bears now,
      // and keeps what the user gave in its number boxes; one whose name the list does not
      // hold keeps it, for the place's own name.
      Column& c = columns_[p];
      c.selected = sortedPosition(standing.chosen[p]) - 1;
      if (c.selected >= 0) c.name = c.borneName = list.placeListNames[std::size_t(c.selected)];
    }
    // Every window showing the places' names shows the record's new name.
    if (renamed) CallHook(services_.renewPlaces);
  } catch (const ProgramError& error) {
    ReportError(error, "ResortPlaces", Owner::Form, kForm);
  }
}

bool PlacesController::accept() {
  for (int p = 0; p < 2; ++p) {
    // A pasted tab or line break reaches the name box; no place bears it, wherever the name
    // would go next (the labels, the settings store, a script). A quote a place may bear.
    if (!PlaceCouldBearName(columns_[p].name)) {
      messageBoxes().inform(NameFaultMessage(FindPlaceNameFault(columns_[p].name)), kProgramName);
      return false;
    }
    if (const auto bad = BadBox(p, columns_[p])) {
      messageBoxes().inform(*bad, kProgramName);
      return false;
    }
  }
  const PlaceList& list = programState().placeList;
  // List positions first: a selected place whose longitude is no number stops Accept
  // before anything changes. A place takes a record's position and name only where that
  // record stands at the coordinates in its boxes.
  std::array<std::int32_t, 2> positions{0, 0};
  std::array<std::string, 2> names{columns_[0].name, columns_[1].name};
  for (int p = 0; p < 2; ++p) {
    const Column& c = columns_[p];
    if (list.holdsPlace(c.selected)) {
      try {
        ParseStrictNumber(c.boxes[kLongitude]);
      } catch (const ProgramError&) {
        messageBoxes().inform("Something is wrong with the inputed values, try again!",
                              kProgramName, MessageBoxes::Icon::Stop);
        return false;
      }
    }
    const int entry = ColumnEntry(list, c);
    if (entry >= 0) names[p] = list.placeListNames[entry];
    positions[p] = entry + 1;
  }

  ProgramState& m = programState();
  try {
    std::array<PlaceRecord, 2> places{m.place1, m.place2};
    for (int p = 0; p < 2; ++p) {
      const auto& boxes = columns_[p].boxes;
      places[p].longitude = LeadingNumber(boxes[kLongitude]);
      places[p].latitude = LeadingNumber(boxes[kLatitude]);
      places[p].height = LeadingNumber(boxes[kHeight]);
      places[p].timeZone = ToSingle(LeadingNumber(boxes[kZone]));
      places[p].name = names[p];
      places[p].listIndex = positions[p];
    }
    // The displayed instant stays the same moment: its first-place clock reading moves
    // with the first place's zone.
    DisplayedInstant instant = m.instant;
    if (!TrimBlanks(columns_[0].boxes[kZone]).empty() && places[0].timeZone != m.place1.timeZone) {
      std::int16_t dayOfYear = 0;
      double hourOfDay = 0;
      ShiftDateTime(double{places[0].timeZone} - double{m.place1.timeZone},
                    instant.displayedDate, instant.displayedTime, dayOfYear, hourOfDay);
    }
    m.place1 = places[0];
    m.place2 = places[1];
    m.instant = instant;
  } catch (const ProgramError& error) {
    ReportError(error, "brelllocatexitbut_Click", Owner::Form, kForm);
    return false;
  }

  CallHook(services_.renewPlaces);
  if (acceptingNewPlace_) {
    CallHook(services_.saveOrient);
    acceptingNewPlace_ = 0;
  }
  if (m.script.recordingScript) RecordLocations();
  return true;
}

bool PlacesController::acceptAndRecord() {
  if (!accept()) return false;
  if (!programState().script.recordingScript) CallHook(services_.saveOrient);
  return true;
}

void PlacesController::takeGpsFix(int p) {
  if (!gpsEnabled(p) || !services_.gpsFix) return;
  const std::optional<GpsFixTexts> fix = services_.gpsFix();
  if (!fix) return;
  // The zone is written as the script and file forms write numbers: a blank before it when
  // it is not negative.
  const int zone = static_cast<int>(std::nearbyint(LeadingNumber(fix->longitude) / 15));
  columns_[p].boxes = {fix->longitude, fix->latitude, fix->altitude,
                       ShortNumber(zone)};
  columns_[p].given = {true, true, true, true};
}

bool PlacesController::mapEnabled(int p) const {
  return services_.locateOnMap && (p == 0 || secondPlaceEnabled_);
}

void PlacesController::locateOnMap(int p) {
  if (mapEnabled(p)) services_.locateOnMap(p + 1);
}

void PlacesController::close() {
  ProgramState& m = programState();
  m.toolbarStates[kLocationButton] = 0;
  if (!m.windows.appClosing) CallHook(services_.applyToolbarStates);
  m.windows.placesWindowOpen = 0;
}

}  // namespace bq
