// Step 2 of the search: the driver that builds the crescent candidates and starts each one,
// and the per-tick test that records each crescent found.
#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/call_hook.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/file_checks.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "search/molad_record.h"
#include "search/search_controller.h"
#include "search/search_file_io.h"
#include "search/search_header.h"
#include "search/search_texts.h"
#include "search/visibility_test.h"

namespace bq {
namespace {

constexpr const char* kMoladWorkFile = "Search.txt";
constexpr const char* kMoonWorkFile = "Moons.txt";
constexpr const char* kMoonLogFile = "MoonSearch.txt";
constexpr const char* kInProgress = "Please wait, search in progress....";
const std::vector<std::string> kStepTwoButtons{"searchMoonsButton", "openMoladimButton",
                                               "saveMoladimButton"};
// Step 1, the results files and printing wait while step 2 runs, new or resumed: step 1
// would drop step 2 in mid-candidate with its criteria held.
const std::vector<std::string> kHeldDuringStepTwo{"beginSearchButton", "openMoonsButton",
                                                  "saveMoonsButton", "printButton",
                                                  "printSetupButton"};

std::filesystem::path InFolder(const char* name) { return ProgramFolder() / name; }

void FailWriting() { throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess)); }

// Appends `lines` to a work file, each with CR LF.
void AppendLines(const char* name, const std::vector<std::string>& lines) {
  std::ofstream file(InFolder(name), std::ios::binary | std::ios::app);
  for (const std::string& line : lines) file << line << "\r\n";
  file.close();
  if (!file) FailWriting();
}

}  // namespace

void SearchController::searchMoons() {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  if (vars.candidatesPreparing) return;  // the build runs; it starts the first candidate
  if (refuseDuringScript()) return;
  if (moladim_.rowCount() == 0) {
    messageBoxes().inform("You must first search for moladim, or import a moladim file!",
                          kProgramName, MessageBoxes::Icon::Exclamation);
    return;
  }
  enableAll(kStepTwoButtons, false);
  state.windows.moladSearchRunning = 0;
  state.windows.moonSearchRunning = 0;
  try {
    if (progress.candidateIndex > 0) {
      if (vars.reportPausedSearch == 1) {
        vars.reportPausedSearch = 0;
        CallHook(services.bringToFront);
        if (startStepTwo(false)) driveCandidates();
        return;
      }
      if (control("stopButton").visible) {
        CallHook(services.bringToFront);
        return driveCandidates();
      }
      const MessageBoxes::Answer answer = messageBoxes().ask(
          "Continue old scan --- Answer \"Yes\"\r\nStart new scan      --- Answer "
          "\"No\"\r\nAbort the search    --- Answer \"Cancel\"",
          "Searching. for moladim....", MessageBoxes::Buttons::YesNoCancel);
      if (answer == MessageBoxes::Answer::Cancel) return abandonStepTwo();
      CallHook(services.bringToFront);
      if (answer == MessageBoxes::Answer::Yes) {
        if (startStepTwo(false)) driveCandidates();
        return;
      }
    }
    startStepTwo(true);
  } catch (const ProgramError& error) {
    failStepTwo(error);
  }
}

// A start (`fresh`: the candidates are built anew) or resume: Accept fills the table the
// test reads, the window around each event is read, a running time lapse stops, and the
// criteria are held. False when Accept or the work file refused (nothing changed then).
bool SearchController::startStepTwo(bool fresh) {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  std::vector<MoladEntry> entries;
  float zone = 0;
  if (!accept() || (fresh && !readWorkFile(entries, zone))) {
    enableAll(kStepTwoButtons, true);
    return false;
  }
  enableAll(kHeldDuringStepTwo, false);
  moonHours_ = LeadingNumber(control("moonHoursText").text);
  // The search steps the clock itself: a running time lapse would only move the display.
  if (services.clockRunning && services.clockRunning()) CallHook(services.stopClock);
  if (!fresh) {
    // The results, their log and their printout name the criteria the search goes on with.
    progress.resultsSearchParams = state.searchParams;
    holdCriteria();
    return true;
  }
  const auto& p = state.searchParams.cells;
  const double moonDays = LeadingNumber(control("moonDaysText").text);
  const std::array<bool, 2> searched{p[0] == 1.0, p[11] == 1.0};
  builder_.emplace(
      entries, zone, moonDays,
      std::array<bool, 2>{searched[0], searched[1] && state.menuChecks.splitScreen != 0},
      ProgramSky());
  progress.candidateIndex = 0;
  { std::ofstream emptied(InFolder(kMoonWorkFile), std::ios::binary | std::ios::trunc); }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setStatusText("Please wait...");
  show("progressBar", true);
  enable("progressBar", true);
  progressMaximum_ =
      BuildProgressMaximum(entries.size(), moonDays, searched, float(progressMaximum_));
  setValue("progressBar", 0);
  progress.moon.moonSearchProgress = 0;
  vars.candidatesPreparing = -1;
  progress.candidates.clear();
  show("stopButton", true);
  holdCriteria();
  buildTimer_.start(0);
  return true;
}

// The moladim found, checked against their records in the work file. False after a message
// naming the record that cannot be used.
bool SearchController::readWorkFile(std::vector<MoladEntry>& entries, float& zone) {
  const MoladSearchState& molad = programState().searchProgress.molad;
  MoladWorkFileReading reading = ReadMoladWorkFile(WorkFileLines(kMoladWorkFile),
                                                   molad.moladAmitiDates, molad.moladAmitiTimes);
  if (reading.refusal.empty() && molad.meanMoladLabels.size() < reading.entries.size())
    reading.refusal = "The moladim found have fewer month labels than records.";
  if (!reading.refusal.empty()) {
    messageBoxes().inform(reading.refusal, kProgramName, MessageBoxes::Icon::Exclamation);
    return false;
  }
  entries = std::move(reading.entries);
  zone = reading.zone;
  return true;
}

// One molad and day offset of the build; the timer runs it until the build is done or the
// stop button ended it.
void SearchController::buildCandidatesSlice() {
  if (vars.candidatesPreparing == 0 || !builder_) {
    buildTimer_.stop();
    builder_.reset();
    return;
  }
  try {
    SearchProgress& progress = programState().searchProgress;
    progressMaximum_ -= builder_->addNext(progress.candidates);
    const auto built = std::int32_t(progress.candidates.size());
    if (built > progress.moon.moonSearchProgress) {
      progress.moon.moonSearchProgress = built;
      setValue("progressBar", built);
      setStatusText("Initializing search..." + percentText(built) + "% done");
    }
    if (builder_->done()) finishBuild();
  } catch (const ProgramError& error) {
    failStepTwo(error);
  }
}

// The build is done: a fresh log, the per-molad state, the moons list emptied, and the
// first candidate started.
void SearchController::finishBuild() {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  buildTimer_.stop();
  builder_.reset();
  QApplication::restoreOverrideCursor();
  vars.candidatesPreparing = 0;
  setValue("progressBar", 0);
  std::error_code ignored;
  std::filesystem::remove(InFolder(kMoonLogFile), ignored);
  progress.searchResultsSaved = 0;
  progress.resultsSearchParams = state.searchParams;
  progress.resultsInWindows1255 = false;
  progress.moon = MoonSearchState{};
  // The first molad with a candidate is the one under way (molad 1 may have none).
  if (!progress.candidates.empty())
    progress.moon.currentMoladNumber = std::int16_t(std::abs(progress.candidates[0].moladNumber));
  progressMaximum_ = double(progress.candidates.size());
  show("stopButton", true);
  CallHook(services.enableSplitScreen, false);
  listFrameCaption_ = kMoonsCaption;
  moons_.buildColumns();
  show("moonsList", false);
  show("moladimList", false);
  vars.moonsListShown = 1;
  emit listsShownChanged();
  show("reportButton", true);
  setStatusText("");
  if (progress.candidates.empty()) {
    endStepTwo();
    setStatusText(
        "No candidates: the moon is below the horizon at every sunrise and sunset "
        "searched, or no place's search can run.");
    return;
  }
  startCandidate();
}

// Step 4: skips the candidates no longer needed and starts the next one, or ends step 2.
void SearchController::driveCandidates() {
  SearchProgress& progress = programState().searchProgress;
  MoonSearchState& moon = progress.moon;
  const auto count = std::int32_t(progress.candidates.size());
  progressMaximum_ = count;
  show("progressBar", true);
  enable("progressBar", true);
  show("stopButton", true);
  for (;;) {
    if (progress.candidateIndex >= count) return endStepTwo();
    const MoonCandidate& c = progress.candidates[std::size_t(progress.candidateIndex)];
    const auto m = std::int16_t(std::abs(c.moladNumber));
    const auto p = std::size_t(c.place);
    if (m > moon.currentMoladNumber) newMolad(m);
    const bool paired = moon.pairedMoladNumbers[p] == m;
    const bool kindFound =
        (c.moladNumber > 0 ? moon.oldMoonDayNumbers[p] : moon.newMoonDayNumbers[p]) != 0;
    if (!paired && !kindFound) return startCandidate();
    if (++progress.candidateIndex >= count) return endStepTwo();
    moon.moonSearchProgress = progress.candidateIndex;
    setValue("progressBar", moon.moonSearchProgress);
    if (paired) {
      setStatusText(kInProgress + percentText(moon.moonSearchProgress) + "% done");
      moon.oldMoonDayNumbers[p] = moon.newMoonDayNumbers[p] = 0;
    }
  }
}

// A new molad begins: the log's separator after a molad that listed moons, and the per-molad
// state afresh.
void SearchController::newMolad(std::int16_t moladNumber) {
  MoonSearchState& moon = programState().searchProgress.moon;
  moon.currentMoladNumber = moladNumber;
  if (moons_.rowCount() > moon.moonListCountAtMolad) {
    show("reportButton", true);
    AppendLines(kMoonLogFile, {std::string(150, '-'), ""});
  }
  moon.oldMoonDayNumbers = {0, 0};
  moon.newMoonDayNumbers = {0, 0};
  moon.pairedMoladNumbers = {-1, -1};
  for (auto& lines : moon.pendingMoonLines) lines.clear();
  moon.moonListCountAtMolad = std::int16_t(moons_.rowCount());
}

// Step 5: the display moves to the candidate's sunrise or sunset and the clock runs from
// there, backwards for an old moon, forwards for a new one.
void SearchController::startCandidate() {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  const MoonCandidate c = progress.candidates[std::size_t(progress.candidateIndex)];
  if (!candidateTestable(c)) return;
  progress.displaySuppressed = state.prefs.moladDisplay == 0 ? -1 : 0;
  state.instant.displayedDate = c.date;
  state.instant.displayedTime = c.time;
  const auto label = std::size_t(std::abs(c.moladNumber) - 1);
  if (label >= progress.molad.meanMoladLabels.size())
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  progress.searchMonthLabel = progress.molad.meanMoladLabels[label];
  if (c.moladNumber > 0) progress.searchMonthLabel = previousHebMonth();
  // Asked once per search; a No starts the candidate all the same.
  if (!askAccuracy(c.date)) accuracyAccepted_ = true;
  if (services.showInstant) services.showInstant(c.date, c.time, accuracyAccepted_);
  if (services.clockRunning && services.clockRunning()) CallHook(services.stopClock);
  state.windows.moonSearchRunning = -1;
  setStatusText(kInProgress + percentText(progress.moon.moonSearchProgress) + "% done");
  CallHook(services.setClockInterval, searchInterval());
  state.clock.clockStep = state.searchParams.cells[36] / 60;
  show("stopButton", true);
  state.clock.clockDirection = c.moladNumber > 0 ? -1 : 1;
  CallHook(services.setClockRunning, true);
}

// Whether the cycle will test the candidate: its place's search on, and the screen split for
// the second place. Otherwise step 2 halts as the stop button halts it, saying why, so that
// Continue goes on once that is put right.
bool SearchController::candidateTestable(const MoonCandidate& c) {
  const ProgramState& state = programState();
  const bool on = state.searchParams.cells[c.place == 0 ? 0 : 11] == 1.0;
  if (on && (c.place == 0 || state.menuChecks.splitScreen != 0)) return true;
  haltMoonSearch();
  stopTail();
  const std::string press =
      " Then press \"STEP 2: Find Old/New Moons\" and answer \"Yes\" to go on.";
  messageBoxes().inform(
      !on ? std::string("The search halted: the next candidate is at the ") +
                (c.place == 0 ? "1st" : "2nd") + " place, whose search is not enabled." + press
          : "The search halted: the next candidate is at the 2nd place, which is searched only "
            "with the screen split. Switch the split screen on." +
                press,
      kProgramName, MessageBoxes::Icon::Exclamation);
  return false;
}

bool SearchController::moonSearchStep(int place, const SunMoonResult& r, double t) {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  if (state.windows.moonSearchRunning != -1) return false;
  if (state.searchParams.cells[place == 0 ? 0 : 11] != 1.0) return false;
  if (progress.candidateIndex < 0 ||
      progress.candidateIndex >= std::int32_t(progress.candidates.size()))
    return false;
  const MoonCandidate c = progress.candidates[std::size_t(progress.candidateIndex)];
  if (c.place != place) return false;
  const CandidateOutcome outcome =
      TestCandidate(r, t, c.eventDay, moonHours_, PlaceCriteria(state.searchParams, place));
  if (outcome == CandidateOutcome::CarryOn) return false;
  if (outcome == CandidateOutcome::Visible) recordMoonFound(c, t);
  moveOnToNextCandidate();
  return true;
}

void SearchController::moveOnToNextCandidate() {
  ProgramState& state = programState();
  ++state.searchProgress.candidateIndex;
  CallHook(services.setClockRunning, false);
  state.clock.redrawBusy = 0;
  searchMoons();
}

// The crescent of candidate `c` at the displayed instant (day value `t`): the work file's
// record, the log (headed when new), the pairing and the list rows.
void SearchController::recordMoonFound(const MoonCandidate& c, double t) {
  ProgramState& state = programState();
  SearchProgress& progress = state.searchProgress;
  MoonSearchState& moon = progress.moon;
  const auto p = std::size_t(c.place);
  const std::filesystem::path logPath = InFolder(kMoonLogFile);
  const bool logExisted = FileExists(logPath);
  std::ofstream log(logPath, std::ios::binary | std::ios::app);
  if (!log) FailWriting();
  const LineSink sink = [&log](const std::string& line) { log << line << "\r\n"; };
  if (!logExisted) {
    SearchHeaderInputs head{state.place1,
                            state.place2,
                            state.daylightSaving,
                            progress.resultsSearchParams,
                            state.windows.moonSearchRunning == -1,
                            GeneralDateTimeNow()};
    WriteSearchHeader(head, RowBreak::FollowOnLine, sink);
  }
  MoonFound found;
  found.placeName = state.place(c.place).name;
  found.old = c.moladNumber > 0;
  (found.old ? moon.oldMoonDayNumbers : moon.newMoonDayNumbers)[p] = t;
  found.monthLabel = progress.searchMonthLabel;
  found.date = state.instant.displayedDate;
  found.time = state.instant.displayedTime;
  found.zone = state.place1.timeZone;
  found.t = t;
  found.amitiDay = c.amitiDay;
  const bool fixed = state.prefs.fixedSynodicPeriod == -1;
  found.emsoyeeText =
      FormatDayDifference(MoladDifferenceDays(t, c.emsoyeeDay, state.prefs.meridian, fixed), true);
  found.amitiText = FormatDayDifference(t - c.amitiDay, true);
  AppendLines(kMoonWorkFile, {MoonRecordLine(found)});
  if (moon.oldMoonDayNumbers[p] != 0 && moon.newMoonDayNumbers[p] != 0) {
    moon.pairedMoladNumbers[p] = std::int16_t(std::abs(c.moladNumber));
    moon.moonSearchProgress = progress.candidateIndex;
    setStatusText("Please wait, search in progress_." + percentText(moon.moonSearchProgress) +
                  "% done");
    setValue("progressBar", moon.moonSearchProgress);
  }
  addFoundRows(c, found, t, sink);
  log.close();
  if (!log) FailWriting();
}

// The list rows of a crescent found, as the additional criteria decide; each row is also
// printed into the log.
void SearchController::addFoundRows(const MoonCandidate& c, const MoonFound& found, double t,
                                    const LineSink& log) {
  const ProgramState& state = programState();
  const auto& p = state.searchParams.cells;
  const MoonSearchState& moon = state.searchProgress.moon;
  const auto place = std::size_t(c.place);
  const bool paired = moon.oldMoonDayNumbers[place] != 0 && moon.newMoonDayNumbers[place] != 0;
  const double newOldDays = moon.newMoonDayNumbers[place] - moon.oldMoonDayNumbers[place];
  MoonListRow difference = MoonRow(found);
  difference.moon = difference.diffEmsoyee = difference.diffAmiti = "";
  difference.diffNewOld = FormatDayDifference(newOldDays, true);
  if (p[22] != 1.0) {
    addMoonRow(MoonRow(found), 1, log);
    if (paired) addMoonRow(difference, 2, log);
    return;
  }
  const double calendarHours =
      CalendarMeridianHours(state.prefs.meridian, state.prefs.fixedSynodicPeriod == -1);
  const bool oldNew = p[26] == 1.0;
  const auto near = [&](double limit) {
    return WithinSeparation(t, c.amitiDay, c.emsoyeeDay, calendarHours, limit, p[32]);
  };
  if (p[24] == 1.0 && !oldNew && found.old && near(p[23])) addMoonRow(MoonRow(found), 1, log);
  if (p[25] == 1.0 && !oldNew && !found.old && near(p[27])) addMoonRow(MoonRow(found), 1, log);
  if (!oldNew) return;
  std::vector<std::string>& pending = programState().searchProgress.moon.pendingMoonLines[place];
  for (const std::string& line : PendingMoonLines(found)) pending.push_back(line);
  if (!paired || !(newOldDays * 24 <= p[28])) return;
  for (std::size_t i = 0; i + 2 < pending.size(); i += 3)
    parseMoonInfo(TrimmedText(pending[i]), TrimmedText(pending[i + 1]), TrimmedText(pending[i + 2]),
                  1, log);
  addMoonRow(difference, 2, log);
}

// Cancel at the continue question: step 2 stays interrupted, with its candidates.
void SearchController::abandonStepTwo() {
  ProgramState& state = programState();
  CallHook(services.stopClock);
  enableAll({"beginSearchButton", "openMoladimButton", "saveMoladimButton", "searchMoonsButton",
             "openMoonsButton", "saveMoonsButton", "printButton", "printSetupButton"},
            true);
  show("stopButton", false);
  restoreClockInterval();
  show("progressBar", false);
  if (moons_.rowCount() > 0) show("reportButton", true);
  enableStepTwoControls(true);
  setStatusText(kMoveToMolad);
  state.searchProgress.displaySuppressed = 0;
  CallHook(services.refresh);
  CallHook(services.bringToFront);
}

// After the last candidate.
void SearchController::endStepTwo() {
  stopAndTidy();
  setStatusText(moons_.rowCount() > 0 ? kMoveToMoon : "");
}

// A failure in the driver ends step 2 as its end does: nothing half-built stays.
void SearchController::failStepTwo(const ProgramError& error) {
  programState().searchProgress.displaySuppressed = 0;
  ReportError(error, "cmdMoons_Click", Owner::Form, kSearchWindowName);
  CallHook(services.bringToFront);
  stopAndTidy();
}

}  // namespace bq
