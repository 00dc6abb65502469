// Step 1 of the search: the driver that lists the span of months and starts each month,
// and the per-tick test that records each month's molad amiti.
#include <QApplication>
#include <filesystem>
#include <fstream>

#include "calendar/shift_date_time.h"
#include "common/call_hook.h"
#include "common/date_texts.h"
#include "common/day_counts.h"
#include "common/errors.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "search/criteria_table.h"
#include "search/molad_record.h"
#include "search/molad_scan.h"
#include "search/search_controller.h"
#include "search/search_texts.h"

namespace bq {
namespace {

constexpr const char* kWorkFile = "Search.txt";
const std::vector<std::string> kStepOneButtons{"beginSearchButton", "openMoladimButton",
                                               "saveMoladimButton"};
const std::vector<std::string> kHeldDuringStepOne{
    "searchMoonsButton", "moonDaysLabel",   "moonDaysText",  "moonDaysArrows",
    "moonHoursLabel",    "moonHoursText",   "moonHoursArrows", "openMoonsButton",
    "saveMoonsButton",   "printButton",     "printSetupButton"};

// The search's clock steps through the shared clock settings.
class SharedClock : public ScanClock {
 public:
  explicit SharedClock(ClockSettings& clock) : clock_(clock) {}
  void setStep(double hours) override { clock_.clockStep = hours; }
  std::int16_t direction() const override { return clock_.clockDirection; }
  void setDirection(std::int16_t d) override { clock_.clockDirection = d; }

 private:
  ClockSettings& clock_;
};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Appends (or, for the first molad of a search, writes afresh) one record line.
void WriteRecord(const MoladRecord& record, bool fresh) {
  const std::filesystem::path path = ProgramFolder() / kWorkFile;
  std::ofstream file(path, std::ios::binary | (fresh ? std::ios::trunc : std::ios::app));
  file << MoladRecordLine(record) << "\r\n";
  file.close();
  if (!file) throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
}

}  // namespace

void SearchController::beginSearch() {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  if (refuseDuringScript()) return;
  enableAll(kStepOneButtons, false);
  state.windows.moonSearchRunning = 0;
  if (progress.moladIndex > vars.meanMoladCount) progress.moladIndex = 0;
  if (progress.moladIndex > 0) {
    if (control("stopButton").visible) return startMonth();
    const MessageBoxes::Answer answer = messageBoxes().ask(
        "Continue old scan --- Answer \"Yes\"\r\nStart new scan      --- Answer \"No\"",
        "Searching. for moladim....", MessageBoxes::Buttons::YesNoCancel);
    if (answer == MessageBoxes::Answer::Yes) {
      // Going on skips Accept, and a table taken from a results file may hold steps of 0.
      const std::string refusal = StepRefusal(state.searchParams, {33, 34, 35});
      if (!refusal.empty()) {
        messageBoxes().inform(refusal, kProgramName);
        return enableAll(kStepOneButtons, true);
      }
      // The interrupted month starts like any month: its first test at the start instant.
      holdDuringStepOne();
      state.windows.moladSearchRunning = -1;
      return startMonth();
    }
    CallHook(services.bringToFront);
    if (answer != MessageBoxes::Answer::No) return enableAll(kStepOneButtons, true);
    progress.moladIndex = 0;
  }
  if (freshStart()) startMonth();
}

// 1.2: checks that a place can be searched, then Accept and the listing. False when the
// search does not start.
bool SearchController::freshStart() {
  ProgramState& state = programState();
  const bool first = control("firstPlaceSearchBox").value == 1;
  const bool second = control("secondPlaceSearchBox").value == 1;
  const bool pair = control("pairCriteriaBox").value == 1;
  if (placeNamesRefused()) {
    enableAll(kStepOneButtons, true);
    return false;
  }
  if (!first && !second && !pair) {
    notice("No search was enabled!", "");
    enableAll(kStepOneButtons, true);
    return false;
  }
  if (!first && !(second && state.menuChecks.splitScreen != 0)) {
    messageBoxes().inform(
        "No place's search can run: tick the first place's search, or the second place's "
        "with the screen split.",
        kProgramName);
    enableAll(kStepOneButtons, true);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setStatusText("Please wait....");
  holdDuringStepOne();
  state.windows.moladSearchRunning = -1;
  CallHook(services.setClockInterval, searchInterval());
  accuracyAccepted_ = false;
  bool started = false;
  try {
    started = accept() && listSpan();
  } catch (const ProgramError& error) {
    QApplication::restoreOverrideCursor();
    ReportError(error, "cmdBeginSearch_Click", Owner::Form, kSearchWindowName);
    undoStart();
    return false;
  }
  QApplication::restoreOverrideCursor();
  if (!started && state.windows.moladSearchRunning != 0) undoStart();
  // A halted step 2 belongs to the moladim this search replaces.
  if (started) dropHaltedStepTwo();
  return started;
}

// Step 2, the results files and printing wait while step 1 runs: step 2 would abandon step 1
// in mid-month.
void SearchController::holdDuringStepOne() {
  enabledBeforeStart_.clear();
  for (const std::string& name : kHeldDuringStepOne) {
    enabledBeforeStart_[name] = control(name).enabled;
    enable(name, false);
  }
}

// Puts the controls, the flag and the clock back as they were before a start that failed.
void SearchController::undoStart() {
  ProgramState& state = programState();
  state.windows.moladSearchRunning = 0;
  CallHook(services.stopClock);
  restoreClockInterval();
  for (const auto& [name, enabled] : enabledBeforeStart_) enable(name, enabled);
  enableAll(kStepOneButtons, true);
  setStatusText("");
  CallHook(services.bringToFront);
}

// 1.2.4: the mean moladim of the span into the three lists. False when the accuracy
// question was answered No (step 1 has then been stopped).
bool SearchController::listSpan() {
  MoladSearchState& molad = programState().searchProgress.molad;
  molad.meanMoladLabels.clear();
  molad.meanMoladDates.clear();
  molad.meanMoladTimes.clear();
  vars.meanMoladCount = 0;
  const auto yearOf = [this](ListId list) {
    const DropDown& d = dropDown(list);
    return d.index < 0 ? 0 : int(LeadingNumber(d.items[std::size_t(d.index)]));
  };
  const int startYear = yearOf(ListId::StartYear), endYear = yearOf(ListId::EndYear);
  const int firstMonth = dropDown(ListId::StartMonth).index;
  const int lastMonth = dropDown(ListId::EndMonth).index;
  const std::string endYearText = dropDown(ListId::EndYear).index < 0 ? "" :
      dropDown(ListId::EndYear).items[std::size_t(dropDown(ListId::EndYear).index)];
  bool refused = false;
  for (int year = startYear; year <= endYear; ++year) {
    if (year > startYear) setDropDownText(ListId::EndYear, std::to_string(year));
    const bool startsHere = year == startYear;
    const DropDown& months = dropDown(startsHere && year < endYear ? ListId::StartMonth
                                                                    : ListId::EndMonth);
    const int from = startsHere ? firstMonth : 0;
    const int to = year == endYear ? lastMonth : int(months.items.size()) - 1;
    const std::vector<std::string> items = months.items;
    for (int i = std::max(from, 0); i <= to && i < int(items.size()); ++i) {
      QCoreApplication::processEvents();
      const std::string& item = items[std::size_t(i)];
      const std::size_t a = item.find(','), b = item.find(',', a + 1);
      if (a == std::string::npos || b == std::string::npos) continue;
      const std::string date = Trimmed(item.substr(a + 1, b - a - 1));
      if (!refused && !askAccuracy(date)) {
        refused = true;
        stop();
      }
      molad.meanMoladLabels.push_back(item.substr(0, a) + ", " + std::to_string(year));
      molad.meanMoladDates.push_back(date);
      molad.meanMoladTimes.push_back(Trimmed(item.substr(b + 1)));
      ++vars.meanMoladCount;
    }
  }
  setDropDownText(ListId::EndYear, endYearText);
  choose(ListId::EndMonth, lastMonth);
  return !refused;
}

// The accuracy question of methods 0 and 1 outside 1950 to 2050, asked once per search.
bool SearchController::askAccuracy(const std::string& date) {
  if (accuracyAccepted_ || programState().prefs.calcMethod >= 3) return true;
  const int year = ReadDateText(date).year;
  if (year >= 1950 && year <= 2050) return true;
  accuracyAccepted_ =
      messageBoxes().ask("The calculation method you have chosen maintains its accuracy only "
                         "for 1950 - 2050.!\r\nContinue?\r\n\r\n(Hint: change the calculation "
                         "method within the \"Preferences\" menu)",
                         "BrellQuarnet", MessageBoxes::Buttons::YesNo,
                         MessageBoxes::Icon::Exclamation, MessageBoxes::Answer::No) ==
      MessageBoxes::Answer::Yes;
  return accuracyAccepted_;
}

// 1.3: the month at moladIndex from its mean molad less the beginning hours.
void SearchController::startMonth() {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  MoladSearchState& molad = progress.molad;
  const int months = int(molad.meanMoladDates.size());
  if (progress.moladIndex >= months) return endStepOne();
  enable("progressBar", true);
  show("progressBar", true);
  progressMaximum_ = months;
  show("stopButton", true);
  ResetMoladMonth(molad);
  const std::size_t index = std::size_t(progress.moladIndex);
  std::string date = molad.meanMoladDates[index], time = molad.meanMoladTimes[index];
  std::int16_t dayOfYear = 0;
  double hours = 0;
  ShiftDateTime(-LeadingNumber(control("beginHoursText").text), date, time, dayOfYear, hours);
  // The mean molad's day count, at the zone the calendar's times are compared in.
  std::string meanDate = molad.meanMoladDates[index], meanTime = molad.meanMoladTimes[index];
  double meanDays = 0;
  DaysSinceJ2000Text(meanDate, meanTime, 2.0f, meanDays, dayOfYear);
  for (MoladPlaceState& place : molad.places) place.meanMoladDays = meanDays;
  const bool moved = services.showInstant && services.showInstant(date, time, accuracyAccepted_);
  if (!moved) {
    // The accuracy question answered No: the month was not moved to, so step 1 stops.
    if (state.windows.moladSearchRunning != 0) stop();
    return;
  }
  if (state.windows.moladSearchRunning == 0) return;  // the nested test failed and stopped
  if (services.clockRunning && services.clockRunning()) return;
  setStatusText("Please wait, search in progress...." + percentDone() + "% done");
  CallHook(services.setClockInterval, searchInterval());
  state.clock.clockDirection = 1;
  CallHook(services.setClockRunning, true);
}

// 1.4: the last month is done.
void SearchController::endStepOne() {
  ProgramState& state = programState();
  CallHook(services.stopClock);
  show("progressBar", false);
  enable("progressBar", false);
  show("stopButton", false);
  state.searchProgress.moladIndex = 0;
  state.windows.moladSearchRunning = 0;
  restoreClockInterval();
  setStatusText(kMoveToMolad);
  for (const std::string& name : kHeldDuringStepOne) enable(name, true);
  if (moons_.rowCount() == 0) show("reportButton", false);
  CallHook(services.refresh);
  if (state.prefs.autoRun == 1 && runStepTwo) return runStepTwo();
  enableAll(kStepOneButtons, true);
}

bool SearchController::moladSearchStep(int place, const SunMoonResult& r, double t,
                                       const std::string& date, const std::string& time) {
  ProgramState& state = programState();
  // Nothing is tested before a month has started: a time lapse may tick during the listing.
  if (!control("stopButton").visible) return false;
  const auto& p = state.searchParams.cells;
  const std::size_t column = place == 0 ? 0 : 11;
  ScanTest in;
  in.on = p[column] == 1.0;
  in.endLimit = p[column + 1];
  in.nearStep = p[33];
  in.mediumStep = p[34];
  in.farStep = p[35];
  in.running = state.windows.moladSearchRunning != 0;
  in.date = date;
  in.time = time;
  in.t = t;
  in.quantity = MoladQuantity(p[column + 10], r);
  SharedClock clock(state.clock);
  if (!MoladScanTest(state.searchProgress.molad, place, in, clock)) return false;
  try {
    recordMolad(place);
  } catch (const ProgramError& error) {
    ReportError(error, "MoladSearchStep", Owner::Module, "Module1");
    stop();
    return true;
  }
  CallHook(services.setClockRunning, false);
  state.clock.redrawBusy = 0;
  if (state.windows.moladSearchRunning != 0) beginSearch();  // else the row's failure ended it
  return true;
}

// 2.4: the record, list row and progress of the place's molad amiti.
void SearchController::recordMolad(int place) {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  MoladSearchState& molad = progress.molad;
  const MoladPlaceState& found = molad.places[std::size_t(place)];
  const bool firstOfSearch = progress.moladIndex == 0;
  if (firstOfSearch) {
    moladim_.buildColumns();
    listFrameCaption_ = kMoladimCaption;
    show("moonsList", false);
    vars.moonsListShown = 0;
    emit listsShownChanged();
    show("stopButton", true);
    molad.moladimPlace = std::int16_t(place + 1);
    molad.moladimMethod = std::int16_t(state.searchParams.cells[place == 0 ? 10 : 21]);
    molad.moladimInWindows1255 = false;
  }
  const std::string zone = MoladZoneLabel(state.place(place).timeZone);
  const std::string difference = FormatDayDifference(
      MoladDifferenceDays(found.minimumDayNumber, found.meanMoladDays, state.prefs.meridian,
                          state.prefs.fixedSynodicPeriod == -1),
      false);
  const std::size_t index = std::size_t(progress.moladIndex);
  const std::string& label = molad.meanMoladLabels.at(index);
  WriteRecord({label, found.minimumDate, found.minimumTime, found.minimumDayNumber,
               zone + " " + difference, found.meanMoladDays},
              firstOfSearch);
  molad.moladAmitiDates.resize(index + 1);
  molad.moladAmitiTimes.resize(index + 1);
  molad.moladAmitiDates[index] = found.minimumDate;
  molad.moladAmitiTimes[index] = found.minimumTime;
  ++progress.moladIndex;
  setStatusText("Please wait, search in progress_." + percentDone() + "% done");
  setValue("progressBar", progress.moladIndex);
  // Last, so that a failure to list the row (which ends the search) has the last word.
  addMoladRow({label, found.minimumDate, found.minimumTime, zone, difference});
}

// " N": the whole percentage of the months done, with the sign column's blank.
std::string SearchController::percentDone() const {
  return percentText(programState().searchProgress.moladIndex);
}

}  // namespace bq
