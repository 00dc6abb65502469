/*
 * Backs a search window: each control's text, value, enabled and visible state sits in a map keyed
 * by name, beside four year and month drop-downs and two result lists, and every change emits a
 * signal for a view to redraw. load fills the year lists, picks the current year and writes the
 * stored search table into the controls, with check boxes going through setCheckState so the
 * enabling rules run; accept reads the controls back into that shared table. Run state lives in
 * shared program flags (moladSearchRunning, moonSearchRunning) and vars.candidatesPreparing, which
 * stop, haltMoonSearch, stopAndTidy and unload clear while restoring the clock and split-screen
 * hooks. holdCriteria and releaseCriteria must be paired: the first saves and disables the
 * criteria controls, the second restores them. The status line can show a brief notice that a
 * single-shot timer then replaces with a follow-on text.
 */
#include "search/search_controller.h"

#include <QApplication>
#include <QPrinter>  // the constructor owns the printer choice
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "calendar/shift_date_time.h"
#include "calendar/text_list.h"
#include "calendar/year_table.h"
#include "common/call_hook.h"
#include "common/clock_step.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "common/utf8_texts.h"
#include "search/criteria_table.h"
#include "search/previous_month.h"
#include "search/search_numbers.h"
#include "search/search_texts.h"

namespace bq {
namespace {

// The year drop-downs list every year from kFirstYear to kLastYear inclusive, 639 items, so item i
// is year kFirstYear + i, which yearChosen relies on.
constexpr int kFirstYear = 5362;
constexpr int kLastYear = 6000;
constexpr int kSearchButton = 29;
constexpr int kHelpTopic = 1060;
// How long a notice stays before finishNotice replaces it with its follow-on text.
constexpr int kNoticeMilliseconds = 2000;

// Prefixes for per-place control names, e.g. Name(1, "EndLimitText") gives "secondEndLimitText"; a
// place must be 0 or 1.
const char* const kPlaces[2] = {"first", "second"};
// DesignControls pairs kCriteria[i] with its texts[i] and ticks[i], so this order matters.
const char* const kCriteria[4] = {"SolarDepression", "AltitudeSeparation", "AzimuthSeparation",
                                  "Elongation"};

std::string Name(int place, const std::string& rest) { return kPlaces[place] + rest; }

// The 26 controls that a place's search switch enables.
std::vector<std::string> PlaceControls(int place) {
  std::vector<std::string> names{Name(place, "EndLimitLabel"), Name(place, "EndLimitText"),
                                 Name(place, "EndLimitArrows")};
  // Gives names such as "firstSolarDepressionBox" and "firstElongationLabel".
  for (const char* criterion : kCriteria)
    for (const char* part : {"Box", "Text", "Arrows", "Frame", "Label"})
      names.push_back(Name(place, criterion + std::string(part)));
  for (const char* option : {"LitFractionOption", "LongitudeOption", "ElongationOption"})
    names.push_back(Name(place, option));
  return names;
}

// The controls that the pair's switch enables.
std::vector<std::string> PairControls() {
  // pairSwitchClicked disables all of these when its box is cleared; pairCriteriaBox itself is not
  // among them, so it stays usable.
  return {"oldSeparationBox",    "newSeparationBox",       "oldNewSeparationBox",
          "oldSeparationText",   "newSeparationText",      "oldNewSeparationText",
          "oldSeparationArrows", "newSeparationArrows",    "oldNewSeparationArrows",
          "oldHoursLabel",       "newHoursLabel",          "oldNewHoursLabel",
          "moladAmitiOption",    "moladEmsoyeeOption",     "eitherMoladOption"};
}

// Disabled at design and enabled together by enableStepTwoControls once a stopped step 1 or step 2
// has progress to offer.
const std::vector<std::string> kStepTwoControls{"searchMoonsButton", "moonDaysLabel",
                                                "moonDaysText",      "moonDaysArrows",
                                                "moonHoursLabel",    "moonHoursText",
                                                "moonHoursArrows"};
// The three reference options, set as a mutually exclusive group; ticking the combined old-new
// separation disables them.
const std::vector<std::string> kReferenceOptions{"moladAmitiOption", "moladEmsoyeeOption",
                                                 "eitherMoladOption"};

// The controls as the window is designed: criteria at their initial contents, everything that
// a switch enables disabled, the step-2 controls disabled, the search's own controls hidden.
std::map<std::string, SearchController::Control> DesignControls() {
  std::map<std::string, SearchController::Control> c;
  // With ticks, SolarDepression starts ticked at "5", AltitudeSeparation ticked at "8", and the
  // other two unticked at "0".
  const char* const texts[4] = {"5", "8", "0", "0"};
  const int ticks[4] = {1, 1, 0, 0};
  for (int place = 0; place < 2; ++place) {
    for (const std::string& name : PlaceControls(place)) c[name].enabled = false;
    // Only the first place's switch starts usable; load enables the second only while split screen
    // is on.
    c[Name(place, "PlaceSearchBox")].enabled = place == 0;
    c[Name(place, "EndLimitText")].text = "0.0001";
    for (int i = 0; i < 4; ++i) {
      c[Name(place, kCriteria[i] + std::string("Box"))].value = ticks[i];
      c[Name(place, kCriteria[i] + std::string("Text"))].text = texts[i];
    }
    // Overwrites every field of this option at once, including the enabled flag that the
    // PlaceControls loop just set.
    c[Name(place, "LitFractionOption")] = {"", 1, false, false};
  }
  for (const char* name :
       {"pairCriteriaBox", "oldSeparationBox", "newSeparationBox", "oldNewSeparationBox",
        "oldSeparationText", "newSeparationText", "oldNewSeparationText", "oldSeparationArrows",
        "newSeparationArrows", "oldNewSeparationArrows", "oldHoursLabel", "newHoursLabel",
        "oldNewHoursLabel", "eitherMoladOption", "moladAmitiOption", "moladEmsoyeeOption"})
    c[name].enabled = false;
  c["oldSeparationText"].text = "6";
  c["newSeparationText"].text = "6";
  c["oldNewSeparationText"].text = "24";
  c["nearStepText"].text = "5";
  c["mediumStepText"].text = "30";
  c["farStepText"].text = "150";
  c["moonStepText"].text = "1";
  c["beginHoursText"].text = "24";
  c["moonDaysText"].text = "3";
  c["moonHoursText"].text = "3";
  for (const std::string& name : kStepTwoControls) c[name].enabled = false;
  // These stay hidden until a search or added rows show them.
  for (const char* name : {"progressBar", "stopButton", "reportButton", "moladimList",
                           "moonsList"})
    c[name].visible = false;
  return c;
}

std::vector<ResultList::Column> MoladimColumns() {
  // Column order matches ShownMoladRow's cells; goToRow reads date, time and zone back from
  // columns 1, 2 and 3.
  return {{"Molad", 1700, Qt::AlignLeft},
          {"Date", 1050, Qt::AlignHCenter},
          {"Time", 820, Qt::AlignHCenter},
          {"TZ", 680, Qt::AlignHCenter},
          {"Time difference from molad emsoyee", 4600, Qt::AlignLeft}};
}

// Column order matches ShownMoonRow's cells; moonRows reads all nine back by index and goToRow
// uses 3, 4 and 5 for date, time and zone.
std::vector<ResultList::Column> MoonsColumns() {
  return {{"Moon", 1000, Qt::AlignLeft},
          {"Place", 1800, Qt::AlignLeft},
          {"Month", 1300, Qt::AlignLeft},
          {"Date", 1150, Qt::AlignHCenter},
          {"Time", 900, Qt::AlignHCenter},
          {"TZ", 680, Qt::AlignHCenter},
          {"Time difference from molad emsoyee", 2800, Qt::AlignLeft},
          {"Time difference from molad amiti", 2800, Qt::AlignLeft},
          {"Time difference between new-old moons", 3500, Qt::AlignLeft}};
}

// A row of the moladim list as shown: the difference without its zone part, the month's
// picture.
ResultList::Row ShownMoladRow(const MoladListRow& row) {
  return {{row.label, row.date, row.time, row.zone, ShownMoladDifference(row.difference)},
          MoladPictureKey(row.label)};
}

// A row of the moons list as shown: the differences cleaned, the moon's picture.
ResultList::Row ShownMoonRow(const MoonListRow& row) {
  return {{row.moon, row.place, row.month, row.date, row.time, row.zone,
           CleanedDifference(row.diffEmsoyee), CleanedDifference(row.diffAmiti),
           CleanedDifference(row.diffNewOld)},
          MoonPictureKey(row.moon)};
}

// The zone of a result row's zone text: the number after "UT" ("UT" alone is 0); nothing
// when there is no "UT" or the zone lies outside -14 to +14 hours.
std::optional<double> RowZone(const std::string& zoneText) {
  // E.g. "UT-5" gives -5 and "UT+15" gives nothing; the part after "UT" is read by LeadingNumber.
  const std::size_t ut = zoneText.find("UT");
  if (ut == std::string::npos) return std::nullopt;
  const double zone = LeadingNumber(zoneText.substr(ut + 2));
  // Written as a negated range test so that a NaN zone is also rejected.
  if (!(zone >= -14 && zone <= 14)) return std::nullopt;
  return zone;
}

// A drop-down list of the search window as the year table fills it; choosing its first item
// runs the list's handler.
class DropDownFill : public TextList {
 public:
  // Holds a reference to the drop-down, so it must not outlive it; yearChosen keeps it on the
  // stack only for the Moladim call.
  DropDownFill(SearchController::DropDown& list, std::function<void()> selectFirst)
      : list_(list), selectFirst_(std::move(selectFirst)) {}
  void clear() override {
    list_.items.clear();
    // -1 means nothing chosen, so the following choose(months, 0) is not swallowed by choose's
    // same-index check.
    list_.index = -1;
  }
  void addLine(const std::string& text) override { list_.items.push_back(text); }
  void setEnabled(bool enabled) override { list_.enabled = enabled; }
  void selectFirst() override { selectFirst_(); }

 private:
  SearchController::DropDown& list_;
  std::function<void()> selectFirst_;
};

}  // namespace

// The notice timer fires once per notice; the build timer repeats and drives buildCandidatesSlice
// until it is stopped.
SearchController::SearchController(QObject* parent)
    : QObject(parent),
      moladim_(MoladimColumns(), 1, this),
      moons_(MoonsColumns(), 3, this) {
  controls_ = DesignControls();
  noticeTimer_.setSingleShot(true);
  connect(&noticeTimer_, &QTimer::timeout, this, &SearchController::finishNotice);
  connect(&buildTimer_, &QTimer::timeout, this, &SearchController::buildCandidatesSlice);
  // runStepTwo is a replaceable callable; by default it starts searchMoons.
  runStepTwo = [this] { searchMoons(); };
}

// -1 marks the window as open; load sets it and unload sets 0, so a repeated load or unload does
// nothing.
bool SearchController::loaded() const { return programState().windows.searchWindowOpen == -1; }

void SearchController::load() {
  if (loaded()) return;
  ProgramState& state = programState();
  // Set before anything else so a load re-entered from the handlers below returns at once.
  state.windows.searchWindowOpen = -1;
  vars = WindowVariables{};
  controls_ = DesignControls();
  // Emptied so the year loop appends to empty lists; without this a second load after unload would
  // list every year twice.
  for (DropDown& list : lists_) list = DropDown{};
  // The month lists start disabled; only the year table, through DropDownFill::setEnabled, can
  // enable them.
  lists_[int(ListId::StartMonth)].enabled = lists_[int(ListId::EndMonth)].enabled = false;
  moladim_.buildColumns();
  moons_.buildColumns();
  statusText_.clear();
  listFrameCaption_ = kMoladimCaption;
  // Zeroed so a stop before any molad is listed does not offer step 2 on stale progress.
  state.searchProgress.moladIndex = 0;
  try {
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      lists_[int(ListId::StartYear)].items.push_back(std::to_string(year));
      lists_[int(ListId::EndYear)].items.push_back(std::to_string(year));
    }
    // The second place and the pair criteria can only be switched on while split screen is on; the
    // hook may be unset, which counts as off.
    if (services.splitScreenOn && services.splitScreenOn()) {
      enable("secondPlaceSearchBox", true);
      enable("pairCriteriaBox", true);
    }
    const QDate today = services.today ? services.today() : QDate::currentDate();
    // E.g. 15 November 2024 gives 2024 - 1602 + 1 = 423, the item "5785"; a month of 10 or later
    // adds one, and the clamp keeps the index within 0 to 638.
    const int index = std::clamp(today.year() - 1602 + (today.month() >= 10 ? 1 : 0), 0,
                                 kLastYear - kFirstYear);
    // Each choose runs yearChosen, which fills that side's months and picks the first.
    choose(ListId::StartYear, index);
    choose(ListId::EndYear, index);
    // Runs after the lists exist; its check-box writes go through setCheckState, so the enabling
    // rules follow the stored table.
    loadSearchForms();
  } catch (const ProgramError& error) {
    // The error is reported and load still goes on to clear the run flags and emit its signals.
    ReportError(error, "Form_Load", Owner::Form, kSearchWindowName);
  }
  state.windows.moonSearchRunning = 0;
  state.windows.moladSearchRunning = 0;
  emit listsShownChanged();
  emit statusTextChanged();
}

void SearchController::unload() {
  if (!loaded()) return;
  ProgramState& state = programState();
  WindowFlags& w = state.windows;
  // Closing during a search undoes what the search set up; the held enabled states are dropped,
  // not restored, because the next load resets every control.
  if (searchBusy()) {
    // The override cursor is restored only when preparation set it, keeping Qt's override-cursor
    // stack balanced.
    if (vars.candidatesPreparing) QApplication::restoreOverrideCursor();
    buildTimer_.stop();
    builder_.reset();
    criteriaEnabledBefore_.clear();
    CallHook(services.stopClock);
    restoreClockInterval();
    CallHook(services.enableSplitScreen, true);
    w.moladSearchRunning = w.moonSearchRunning = 0;
    vars.candidatesPreparing = 0;
    state.searchProgress.candidateIndex = 0;
    state.searchProgress.moladIndex = 0;
    state.searchProgress.candidates.clear();
  }
  state.toolbarStates[kSearchButton] = 0;
  // The toolbar hook is skipped while the application is closing.
  if (!w.appClosing) CallHook(services.applyToolbarStates);
  w.searchWindowOpen = 0;
  state.searchProgress.displaySuppressed = 0;
  vars = WindowVariables{};
  noticeTimer_.stop();
  emit unloaded();
}

void SearchController::setActive(bool active) {
  programState().toolbarStates[kSearchButton] = active ? 1 : 0;
  CallHook(services.applyToolbarStates);
}

// An unknown name gets a shared default Control and nothing is inserted, so reads never grow the
// map; at() is the inserting path.
const SearchController::Control& SearchController::control(const std::string& name) const {
  static const Control none;
  const auto found = controls_.find(name);
  return found == controls_.end() ? none : found->second;
}

const SearchController::DropDown& SearchController::dropDown(ListId list) const {
  return lists_[int(list)];
}

// operator[] creates a default control for a new name, so writes to an unlisted name succeed and
// add it.
SearchController::Control& SearchController::at(const std::string& name) { return controls_[name]; }

void SearchController::set(const std::string& name, const std::string& text) {
  at(name).text = text;
  emit controlChanged(QString::fromStdString(name));
}

void SearchController::setValue(const std::string& name, int value) {
  at(name).value = value;
  emit controlChanged(QString::fromStdString(name));
}

void SearchController::enable(const std::string& name, bool enabled) {
  at(name).enabled = enabled;
  emit controlChanged(QString::fromStdString(name));
}

void SearchController::show(const std::string& name, bool visible) {
  at(name).visible = visible;
  emit controlChanged(QString::fromStdString(name));
}

// Emits controlChanged only when the enabled state really changes.
void SearchController::setControlEnabled(const std::string& name, bool enabled) {
  if (control(name).enabled != enabled) enable(name, enabled);
}

void SearchController::enableAll(const std::vector<std::string>& names, bool enabled) {
  for (const std::string& name : names) enable(name, enabled);
}

void SearchController::typeText(const std::string& name, const std::string& text) {
  set(name, text);
}

// Acts like a user click: the handler runs only when the value changes.
void SearchController::setCheckState(const std::string& name, int value) {
  if (control(name).value == value) return;  // no change, no click
  setValue(name, value);
  clickCheckBox(name);
}

// The check boxes' handlers: the enabling rules.
void SearchController::clickCheckBox(const std::string& name) {
  // Separate ifs rather than else-if, but the names differ, so at most one handler runs.
  if (name == "firstPlaceSearchBox") placeSwitchClicked(0);
  if (name == "secondPlaceSearchBox") placeSwitchClicked(1);
  if (name == "pairCriteriaBox") pairSwitchClicked();
  if (name == "oldNewSeparationBox") oldNewClicked();
  if (name == "oldSeparationBox") separationClicked("oldSeparationBox", "newSeparationBox");
  if (name == "newSeparationBox") separationClicked("newSeparationBox", "oldSeparationBox");
}

void SearchController::placeSwitchClicked(int place) {
  // Enabled only when the switch's value is exactly 1; any other value, such as 2, counts as off.
  enableAll(PlaceControls(place), control(Name(place, "PlaceSearchBox")).value == 1);
}

void SearchController::pairSwitchClicked() {
  if (control("pairCriteriaBox").value != 1) {
    enableAll(PairControls(), false);
    return;
  }
  // Neither place searching: the pair box stays ticked, nothing is enabled, and the notice then
  // gives back the current status text.
  if (control("firstPlaceSearchBox").value != 1 && control("secondPlaceSearchBox").value != 1) {
    beep();
    notice("You must first enable searches for either the 1st or 2nd places!", statusText_);
    return;
  }
  const std::vector<std::string> both{"oldNewSeparationBox", "oldNewSeparationText",
                                      "oldNewSeparationArrows", "oldNewHoursLabel"};
  enableAll(kReferenceOptions, true);
  // Value 0 makes the separate old and new separations usable, and the combined one too while
  // neither separate box is ticked; value 1 makes only the combined one usable and takes the
  // reference options away.
  if (control("oldNewSeparationBox").value == 0) {
    enableAll({"oldSeparationBox", "newSeparationBox", "oldSeparationText", "newSeparationText",
               "oldSeparationArrows", "newSeparationArrows", "oldHoursLabel", "newHoursLabel"},
              true);
    if (control("oldSeparationBox").value == 0 && control("newSeparationBox").value == 0)
      enableAll(both, true);
  } else if (control("oldNewSeparationBox").value == 1) {
    enableAll(both, true);
    enableAll(kReferenceOptions, false);
  }
}

void SearchController::oldNewClicked() {
  // Ticking the combined separation disables the separate ones and the reference options; clearing
  // it re-enables them. The hours labels are not touched here.
  const bool enabled = control("oldNewSeparationBox").value == 0;
  enableAll({"oldSeparationBox", "oldSeparationText", "oldSeparationArrows", "newSeparationBox",
             "newSeparationText", "newSeparationArrows"},
            enabled);
  enableAll(kReferenceOptions, enabled);
}

void SearchController::separationClicked(const std::string& clicked, const std::string& other) {
  const std::vector<std::string> both{"oldNewSeparationBox", "oldNewSeparationText",
                                      "oldNewSeparationArrows"};
  // Combined and separate separations exclude each other: ticking either separate box disables the
  // combined one, which returns only once both are clear.
  if (control(clicked).value == 1)
    enableAll(both, false);
  else if (control(other).value == 0)
    enableAll(both, true);
}

void SearchController::chooseOption(const std::string& name) {
  // Finds the group holding this option, sets it to 1 and its siblings to 0, and stores its index
  // 0 to 2 in the group's table cell; an unknown name changes nothing.
  for (const CriterionOptions& options : CriteriaOptions()) {
    for (int value = 0; value < 3; ++value) {
      if (name != options.names[value]) continue;
      for (int other = 0; other < 3; ++other) setValue(options.names[other], other == value);
      programState().searchParams.cells[std::size_t(options.cell)] = value;
    }
  }
}

void SearchController::choose(ListId list, int index) {
  DropDown& dropDown = lists_[int(list)];
  // Out-of-range or unchanged choices are ignored, which keeps handlers from rerunning and ends
  // the choose and monthChosen recursion.
  if (index < 0 || index >= int(dropDown.items.size()) || index == dropDown.index) return;
  dropDown.index = index;
  emit dropDownChanged(int(list));
  if (list == ListId::StartYear || list == ListId::EndYear)
    yearChosen(list);
  else
    monthChosen(list);
}

void SearchController::yearChosen(ListId list) {
  const bool start = list == ListId::StartYear;
  const ListId months = start ? ListId::StartMonth : ListId::EndMonth;
  // The fill's selectFirst chooses month 0, which runs monthChosen for that side.
  DropDownFill fill(lists_[int(months)], [this, months] { choose(months, 0); });
  YearTableLists lists;
  (start ? lists.monthStart : lists.monthEnd) = &fill;
  // The year table fills the month list for year kFirstYear + index; the start side passes 1, the
  // end side 2.
  Moladim(kFirstYear + lists_[int(list)].index, start ? 1 : 2, lists);
  // Emitted after filling because the month items changed even when the index did not.
  emit dropDownChanged(int(months));
}

void SearchController::monthChosen(ListId clicked) {
  const ListId other = clicked == ListId::StartMonth ? ListId::EndMonth : ListId::StartMonth;
  const auto yearOf = [this](ListId year) {
    const DropDown& list = lists_[int(year)];
    // The year is read as a number from the item's text; no choice counts as 0.
    return list.index < 0 ? 0.0 : LeadingNumber(list.items[std::size_t(list.index)]);
  };
  const auto textOf = [this](ListId list) {
    const DropDown& d = lists_[int(list)];
    return d.index < 0 ? std::string() : d.items[std::size_t(d.index)];
  };
  const double startYear = yearOf(ListId::StartYear), endYear = yearOf(ListId::EndYear);
  // Keeps the range ordered: with start 5790 and end 5785, the end year becomes 5790, which
  // refills its months and picks the first, and then the other month takes the clicked month's
  // text.
  if (startYear > endYear) {
    setDropDownText(ListId::EndYear, textOf(ListId::StartYear));
    setDropDownText(other, textOf(clicked));
  } else if (startYear == endYear &&
             lists_[int(ListId::EndMonth)].index < lists_[int(ListId::StartMonth)].index) {
    // Same year with the end month earlier than the start: the other month copies the clicked one.
    setDropDownText(other, textOf(clicked));
  }
}

// Matches exact item text and picks the first match; text not in the list leaves the choice as it
// was.
void SearchController::setDropDownText(ListId list, const std::string& text) {
  const std::vector<std::string>& items = lists_[int(list)].items;
  const auto found = std::find(items.begin(), items.end(), text);
  if (found != items.end()) choose(list, int(found - items.begin()));
}

bool SearchController::accept() {
  ProgramState& state = programState();
  // Per-place results are reset before the controls are read.
  for (MoladPlaceState& place : state.searchProgress.molad.places) {
    place.found = 0;
    place.minimumValue = place.criterionValue = 400;
  }
  // ReadCriteria gets readers for a control's text and value by name and returns either a new
  // table or a refusal message.
  const CriteriaReading reading = ReadCriteria(
      state.searchParams, [this](const char* name) { return control(name).text; },
      [this](const char* name) { return control(name).value; });
  // On refusal the shared table is left as it was and any record request is dropped.
  if (!reading.table) {
    vars.recordRequested = 0;
    messageBoxes().inform(reading.refusal, kProgramName);
    return false;
  }
  state.searchParams = *reading.table;
  // -1 marks a request from acceptAndRecord: the accepted table is also kept as the recorded one
  // and the orientation hook saves it.
  if (vars.recordRequested == -1) {
    state.recorded.recordedSearchParams = state.searchParams;
    CallHook(services.saveOrient);
    vars.recordRequested = 0;
  }
  return true;
}

bool SearchController::acceptAndRecord() {
  // The record flag is set only for this one accept and is cleared after it, whether or not it
  // succeeded.
  vars.recordRequested = -1;
  const bool accepted = accept();
  vars.recordRequested = 0;
  return accepted;
}

void SearchController::loadSearchForms() {
  const auto& p = programState().searchParams.cells;
  // Switches go through setCheckState so the enabling rules follow; a step field whose cell is 0
  // keeps its current text, e.g. the design's "5".
  for (const CriterionControl& control : CriteriaLoadOrder()) {
    const double cell = p[std::size_t(control.cell)];
    if (control.kind == CriterionControl::Kind::Switch) {
      // Only a cell of exactly 1.0 ticks the switch.
      setCheckState(control.name, cell == 1.0 ? 1 : 0);
    } else if (control.kind != CriterionControl::Kind::Step || cell != 0) {
      set(control.name, NumberText(cell));
    }
  }
  for (const CriterionOptions& options : CriteriaOptions()) {
    const double cell = p[std::size_t(options.cell)];
    // The option whose index equals the cell gets 1; a cell outside 0 to 2, or not whole, leaves
    // all three at 0.
    for (int value = 0; value < 3; ++value) setValue(options.names[value], cell == value);
  }
  // Columns are rebuilt only on empty lists so existing rows are not lost.
  if (moladim_.rowCount() == 0) moladim_.buildColumns();
  if (moons_.rowCount() == 0) moons_.buildColumns();
}

void SearchController::addMoladRow(const MoladListRow& row) { addMoladRows({row}); }

void SearchController::addMoladRows(const std::vector<MoladListRow>& rows) {
  // An empty batch does not even show the list.
  if (rows.empty()) return;
  try {
    show("moladimList", true);
    std::vector<ResultList::Row> shown;
    shown.reserve(rows.size());
    for (const MoladListRow& row : rows) shown.push_back(ShownMoladRow(row));
    moladim_.addRows(std::move(shown));
  } catch (const ProgramError& error) {
    ReportError(error, "AddtoListViewMoaldim", Owner::Module, "Module1");
    stopAndTidy();
  }
}

void SearchController::addMoonRow(const MoonListRow& row, int printMode, const LineSink& sink) {
  addMoonRows({row});
  // The row is printed only when a sink is given, after it is listed.
  if (sink) PrintMoonRow(row, printMode, RowBreak::FollowOnLine, sink);
}

// Nothing is caught here; a failure goes to the caller, e.g. parseMoonInfo's handler.
void SearchController::addMoonRows(const std::vector<MoonListRow>& rows) {
  if (rows.empty()) return;
  show("moonsList", true);
  std::vector<ResultList::Row> shown;
  shown.reserve(rows.size());
  for (const MoonListRow& row : rows) shown.push_back(ShownMoonRow(row));
  moons_.addRows(std::move(shown));
}

void SearchController::parseMoonInfo(const std::string& line, const std::string& emsoyeeLine,
                                     const std::string& amitiLine, int mode,
                                     const LineSink& sink) {
  try {
    const ParsedMoonInfo parsed = ParseMoonInfo(line, emsoyeeLine, amitiLine, mode);
    // Lines that yield no row leave the month label as it was.
    if (!parsed.hasRow) return;
    programState().searchProgress.searchMonthLabel = parsed.monthLabel;
    addMoonRow(parsed.row, mode, sink);
  } catch (const ProgramError& error) {
    ReportError(error, "ParseMoonInfo", Owner::Module, "Module1");
  }
}

// Reads back the nine columns in MoonsColumns order; these are the shown texts, with the
// differences already cleaned.
std::vector<MoonListRow> SearchController::moonRows() const {
  std::vector<MoonListRow> rows;
  for (int r = 0; r < moons_.rowCount(); ++r)
    rows.push_back({moons_.text(r, 0), moons_.text(r, 1), moons_.text(r, 2), moons_.text(r, 3),
                    moons_.text(r, 4), moons_.text(r, 5), moons_.text(r, 6), moons_.text(r, 7),
                    moons_.text(r, 8)});
  return rows;
}

void SearchController::switchLists() {
  // Toggles; any value other than 1 counts as the moladim list being shown.
  const bool toMoons = vars.moonsListShown != 1;
  vars.moonsListShown = toMoons ? 1 : 0;
  ResultList& shown = toMoons ? moons_ : moladim_;
  show(toMoons ? "moladimList" : "moonsList", false);
  // The newly chosen list becomes visible only when it has rows.
  show(toMoons ? "moonsList" : "moladimList", shown.rowCount() > 0);
  listFrameCaption_ = toMoons ? kMoonsCaption : kMoladimCaption;
  setStatusText(shown.rowCount() > 0 ? (toMoons ? kMoveToMoon : kMoveToMolad) : "");
  emit listsShownChanged();
}

void SearchController::goToMoladRow(int row) { goToRow(false, row); }

void SearchController::goToMoonRow(int row) { goToRow(true, row); }

void SearchController::goToRow(bool moons, int row) {
  if (refuseDuringSearch()) return;
  const ResultList& list = moons ? moons_ : moladim_;
  if (row < 0 || row >= list.rowCount()) return;
  // A moon row whose moon cell is empty or only spaces just beeps.
  if (moons && list.text(row, 0).find_first_not_of(' ') == std::string::npos) {
    beep();
    return;
  }
  // The zone column is 5 in the moons list and 3 in the moladim list.
  const std::optional<double> zone = RowZone(list.text(row, moons ? 5 : 3));
  if (!zone) {
    beep();
    return;
  }
  try {
    // A row of an older results file keeps the no-break space that parted its date and time.
    std::string date = WithoutSpacesAround(list.text(row, moons ? 3 : 1));
    std::string time = WithoutSpacesAround(list.text(row, moons ? 4 : 2));
    std::int16_t dayOfYear = 0;
    double hours = 0;
    // ShiftDateTime gets the hour difference from the row's zone to place 1's, e.g. place zone 2
    // and a row in UT-5 give 7.
    ShiftDateTime(double(programState().place1.timeZone) - *zone, date, time, dayOfYear, hours);
    CallHook(services.showInstant, date, time, false);
  } catch (const ProgramError& error) {
    ReportError(error, moons ? "lvwMoons_ItemClick" : "lvwMoladim_ItemClick", Owner::Form,
                kSearchWindowName);
  }
}

// During a search or its preparation a click only says so, and then how far the search is.
bool SearchController::refuseDuringSearch() {
  const ProgramState& state = programState();
  if (!searchBusy()) return false;
  const bool stepOne = state.windows.moladSearchRunning != 0;
  // Step 1 counts progress by moladIndex, otherwise by the progress bar's value, both against
  // progressMaximum_.
  const int done = stepOne ? state.searchProgress.moladIndex : control("progressBar").value;
  beep();
  notice("Can't move to search results during a search!",
         "Please wait, search in progress...." + percentText(done) + "% done");
  return true;
}

// Searches are not recorded, and a playing script moves the display itself: a search waits
// until the script has ended.
bool SearchController::refuseDuringScript() {
  const ScriptState& script = programState().script;
  // Neither recording nor playing a script: the search may run.
  if (script.recordingScript == 0 && script.playingScript == 0) return false;
  messageBoxes().inform(script.playingScript != 0
                            ? "A search can't run while a script plays! Stop the script first."
                            : "A search can't run while a script is being recorded! Stop the "
                              "recording first.",
                        kProgramName, MessageBoxes::Icon::Exclamation);
  return true;
}

// At most one branch runs, checked in order step 1, step 2, preparation; stopTail runs even when
// nothing was running.
void SearchController::stop() {
  ProgramState& state = programState();
  WindowFlags& w = state.windows;
  if (w.moladSearchRunning) {
    CallHook(services.stopClock);
    w.moladSearchRunning = 0;
    enableFileButtons();
    show("stopButton", false);
    // Step 2 is offered only when step 1 listed at least one molad.
    if (state.searchProgress.moladIndex > 0) {
      enableStepTwoControls(true);
      setStatusText(kMoveToMolad);
    }
  } else if (w.moonSearchRunning) {
    haltMoonSearch();
  } else if (vars.candidatesPreparing) {
    // Preparation is undone: the timer and builder go, held criteria return, the cursor is
    // restored, and the candidates are cleared, unlike haltMoonSearch.
    vars.candidatesPreparing = 0;
    buildTimer_.stop();
    builder_.reset();
    releaseCriteria();
    show("progressBar", false);
    QApplication::restoreOverrideCursor();
    w.moonSearchRunning = w.moladSearchRunning = 0;
    state.searchProgress.candidateIndex = 0;
    state.searchProgress.candidates.clear();
    CallHook(services.stopClock);
    enableFileButtons();
    enable("searchMoonsButton", true);
    show("stopButton", false);
  }
  stopTail();
}

// Step 2 halted (the stop button's case): its candidates and their index stay.
void SearchController::haltMoonSearch() {
  ProgramState& state = programState();
  CallHook(services.stopClock);
  state.windows.moonSearchRunning = 0;
  enableFileButtons();
  enable("searchMoonsButton", true);
  show("stopButton", false);
  // The report button appears only when there are moon rows to report.
  if (moons_.rowCount() > 0) show("reportButton", true);
  if (state.searchProgress.candidateIndex > 0) {
    enableStepTwoControls(true);
    setStatusText(kMoveToMolad);
  }
  state.searchProgress.displaySuppressed = 0;
  releaseCriteria();
}

// What every stop ends with: the clock's interval and step back, the split-screen item
// enabled, a redraw.
void SearchController::stopTail() {
  restoreClockInterval();
  CallHook(services.enableSplitScreen, true);
  restoreClockStep();
  CallHook(services.refresh);
}

void SearchController::stopAndTidy() {
  ProgramState& state = programState();
  // A failure while step 1 lists its molad ends step 1 as its stop button does.
  if (state.windows.moladSearchRunning != 0) stop();
  if (vars.candidatesPreparing) QApplication::restoreOverrideCursor();
  vars.candidatesPreparing = 0;
  buildTimer_.stop();
  builder_.reset();
  // The candidates are spent (or, after a failure, not to be trusted).
  state.searchProgress.candidates.clear();
  releaseCriteria();
  CallHook(services.stopClock);
  show("progressBar", false);
  enable("progressBar", false);
  enable("searchMoonsButton", true);
  enableFileButtons();
  CallHook(services.enableSplitScreen, true);
  show("stopButton", false);
  state.searchProgress.candidateIndex = 0;
  state.windows.moonSearchRunning = 0;
  state.searchProgress.displaySuppressed = 0;
  CallHook(services.refresh);
  restoreClockStep();
  restoreClockInterval();
}

// Does nothing when idle, so stop's clock and refresh hooks are not run for no reason.
void SearchController::stopRunningSearch() {
  if (searchBusy()) stop();
}

std::string SearchController::previousHebMonth() const {
  return PreviousHebMonth(programState().searchProgress.searchMonthLabel);
}

void SearchController::showHelp() { CallHook(services.openHelp, kHelpTopic); }

// With nothing drawn, a zero interval: the next tick comes as soon as the event loop has
// handled what waits (repaints, clicks), so the search runs as fast as it computes.
int SearchController::searchInterval() {
  // Any nonzero display setting gives a 100 ms tick.
  return programState().prefs.moladDisplay == 0 ? 0 : 100;
}

std::string SearchController::percentText(double done) const {
  // E.g. done 37 of a maximum 120 gives floor(30.83) = 30 and " 30"; a maximum of 0 gives " 0".
  // The leading space separates the number from the message.
  const double percent = progressMaximum_ > 0 ? std::floor(done * 100 / progressMaximum_) : 0;
  return " " + std::to_string(std::int64_t(percent));
}

// Step 2 reads its criteria from the table Accept filled at its start, and its days and
// hours there too: the controls that would change them stay disabled while it runs.
void SearchController::holdCriteria() {
  // A non-empty map means the criteria are already held; holding again would save the disabled
  // states and lose the originals.
  if (!criteriaEnabledBefore_.empty()) return;
  std::vector<std::string> names = PairControls();
  for (int place = 0; place < 2; ++place) {
    const std::vector<std::string> placeControls = PlaceControls(place);
    names.insert(names.end(), placeControls.begin(), placeControls.end());
    names.push_back(Name(place, "PlaceSearchBox"));
  }
  for (const char* name : {"pairCriteriaBox", "nearStepText", "nearStepArrows", "mediumStepText",
                           "mediumStepArrows", "farStepText", "farStepArrows", "moonStepText",
                           "moonStepArrows", "acceptButton", "recordButton", "moonDaysLabel",
                           "moonDaysText", "moonDaysArrows", "moonHoursLabel", "moonHoursText",
                           "moonHoursArrows"})
    names.push_back(name);
  for (const std::string& name : names) {
    // Saved before disabling so releaseCriteria can give each control back its own state.
    criteriaEnabledBefore_[name] = control(name).enabled;
    enable(name, false);
  }
  CallHook(services.enableSplitScreen, false);
}

void SearchController::releaseCriteria() {
  // Restores and then clears, so a second release does nothing.
  for (const auto& [name, enabled] : criteriaEnabledBefore_) enable(name, enabled);
  criteriaEnabledBefore_.clear();
}

void SearchController::enableStepTwoControls(bool enabled) {
  enableAll(kStepTwoControls, enabled);
}

void SearchController::enableFileButtons() {
  enableAll({"beginSearchButton", "openMoladimButton", "saveMoladimButton", "openMoonsButton",
             "saveMoonsButton", "printButton", "printSetupButton"},
            true);
}

void SearchController::restoreClockStep() {
  ClockSettings& clock = programState().clock;
  // Both the current and the user's step are recomputed from the time-lapse fields.
  clock.clockStep = clock.userClockStep = ClockStepHours(clock.timeLapseFields);
}

void SearchController::restoreClockInterval() {
  CallHook(services.setClockInterval, int(programState().clock.clockInterval));
}

void SearchController::setStatusText(const std::string& text) {
  // Stops a pending notice so its follow-on text cannot overwrite this text later.
  noticeTimer_.stop();
  statusText_ = text;
  emit statusTextChanged();
}

void SearchController::notice(const std::string& text, const std::string& after) {
  // A notice during another keeps the first one's follow-on text; the copy is taken before
  // setStatusText because callers may pass statusText_ itself as after.
  const std::string keep = noticeTimer_.isActive() ? afterNotice_ : after;
  setStatusText(text);
  afterNotice_ = keep;
  noticeTimer_.start(kNoticeMilliseconds);
}

void SearchController::finishNotice() {
  // Also stops the timer when called directly rather than by its timeout.
  noticeTimer_.stop();
  statusText_ = afterNotice_;
  emit statusTextChanged();
}

void SearchController::beep() {
  // Sounds only under a QApplication; under a plain QCoreApplication only the beeped signal is
  // emitted.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
  emit beeped();
}

}  // namespace bq
