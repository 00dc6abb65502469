/*
 * Holds what the time and date window shows, whether or not the window is on screen: its picker
 * texts, year lists, rise and set list, status text and daylight-saving box. load marks the window
 * open in the program state, fills the pickers from the displayed instant and builds the lists;
 * unload clears them, so the next load starts afresh. Every change of the displayed instant passes
 * through accept, which reads both pickers before writing anything and then runs the ephemerides,
 * rise and set, and script steps.
 */
#include "dialogs/time_date_controller.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "calendar/hebrew_year.h"
#include "calendar/molad_list_file.h"
#include "calendar/rise_set_list.h"
#include "calendar/shift_date_time.h"
#include "calendar/year_table.h"
#include "calendar/zone_label.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "dialogs/list_printout.h"
#include "dialogs/preferences_controller.h"
#include "dialogs/record_times.h"
#include "platform/computer_clock.h"

namespace bq {
namespace {

// Names the window in every error report from Guarded.
const char* const kFormName = "BrellTimedatefm";
const char* const kSelectMolad = "Select a molad,  double click, or press the button to move to it";
const char* const kMonthDetails = "Detailed information on the months";
const char* const kNothingSelected = "Nothing selected!";
const char* const kWrongValues = "Something is wrong with the inputed values, try again!";
const char* const kAccuracyWarning =
    "The calculation method you have chosen maintains its accuracy only for 1950 - 2050!\n"
    "Continue?\n\n(Hint: change the calculation method within the \"Preferences\" menu)";
// How long "Nothing selected!" stays before the status text goes back.
constexpr int kNoticeMilliseconds = 1000;
// The time and date window's element of toolbarStates.
constexpr std::size_t kTimeDateButton = 4;
// The years a date picker holds.
constexpr int kFirstPickerYear = 1601;
constexpr int kLastPickerYear = 9999;

// Runs a handler's body and reports what it raises with the window's error message.
template <typename Body>
void Guarded(const char* procedure, Body body) {
  // An error stops the body but never leaves Guarded: a ProgramError is reported with its own
  // code, and any other std::exception is reported as kErrInvalidCall with its what() text.
  try {
    body();
  } catch (const ProgramError& error) {
    ReportError(error, procedure, Owner::Form, kFormName);
  } catch (const std::exception& error) {
    ReportError(kErrInvalidCall, error.what(), procedure, Owner::Form, kFormName);
  }
}

// A date picker's value: a readable date of the years 1601 to 9999.
CivilDate PickerDate(const std::string& text) {
  const CivilDate date = ReadDateText(text);
  // A readable date whose year lies outside the picker's years, such as 1600, still raises
  // kErrInvalidCall.
  if (date.year < kFirstPickerYear || date.year > kLastPickerYear)
    throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  return date;
}

// A time picker's value: a readable clock time below 24 hours.
ClockTime PickerTime(const std::string& text) {
  const ClockTime time = ReadTimeText(text);
  if (time.hours > 23) throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  return time;
}

// The picker's form of a text when it reads as a date (or time), else the text unchanged.
std::string DatePickerForm(const std::string& text) {
  // Only a ProgramError is caught here; the unread text is kept, so a picker may hold a text that
  // accept later rejects.
  try {
    return DateText(PickerDate(text));
  } catch (const ProgramError&) {
    return text;
  }
}
std::string TimePickerForm(const std::string& text) {
  try {
    return TimeText(PickerTime(text));
  } catch (const ProgramError&) {
    return text;
  }
}

std::string DateOf(const QDate& date) {
  return DateText(CivilDate{date.year(), date.month(), date.day()});
}
std::string TimeOf(const QTime& time) {
  return TimeText(ClockTime{time.hour(), time.minute(), time.second()});
}

// Moves a date and time text pair by `hours`.
void Shift(double hours, std::string& date, std::string& time) {
  // ShiftDateTime also fills a day of the year and an hour of the day; these callers discard both.
  std::int16_t dayOfYear = 0;
  double hourOfDay = 0;
  ShiftDateTime(hours, date, time, dayOfYear, hourOfDay);
}

// The hourglass while the window loads.
class WaitCursor {
 public:
  // Only a GUI application has a cursor, so under a plain QCoreApplication nothing is set and the
  // destructor restores nothing, which keeps the override stack balanced.
  WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~WaitCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_;
};

}  // namespace

// There is one year text per row, from kFirstHebrewYear to kLastHebrewYear, so a row index plus
// kFirstHebrewYear is the year that chooseYear builds.
TimeDateController::TimeDateController(QObject* parent)
    : QObject(parent), computerClock([] { return QDateTime::currentDateTime(); }) {
  QStringList years;
  for (int year = kFirstHebrewYear; year <= kLastHebrewYear; ++year)
    years << QString::number(year);
  yearItems_.setStringList(years);
  statusText_ = kSelectMolad;
  noticeTimer_.setSingleShot(true);
  connect(&noticeTimer_, &QTimer::timeout, this, [this] { setStatusText(statusBeforeNotice_); });
}

// -1 marks the window open; the flag lives in the program state, and unload sets it back to 0.
bool TimeDateController::loaded() const { return programState().windows.timeDateWindowOpen == -1; }

void TimeDateController::ensureLoaded() {
  // A hidden load never runs accept from the daylight-saving box.
  if (!loaded()) load(LoadMode::Hidden);
}

void TimeDateController::load(LoadMode mode) {
  if (loaded()) return;
  ProgramState& state = programState();
  // The flag is set before anything else, so calls made while loading that pass through
  // ensureLoaded do not load again, and a failure below still leaves the controller loaded.
  state.windows.timeDateWindowOpen = -1;
  monthDetailsShown_ = 0;
  emit listsShownChanged();
  Guarded("form_load", [&] {
    storePickers(DateText(PickerDate(state.instant.displayedDate)),
                 TimeText(PickerTime(state.instant.displayedTime)));
    // Without the hook, the recorded labels stay blank.
    const RecordedInstant recorded = hooks.recordedInstant ? hooks.recordedInstant()
                                                           : RecordedInstant{};
    recordedDateLabel_ = recorded.date.empty() ? "" : DateText(ReadDateText(recorded.date));
    recordedTimeLabel_ = recorded.time.empty() ? "" : TimeText(ReadTimeText(recorded.time));
    emit recordedLabelsChanged();
    // The box is ticked at most once per load. Only a shown load lets applyDstBox run accept; a
    // hidden load just writes prefs.dstFlag.
    if (state.daylightSaving == -1 && !dstBox_) {
      dstBox_ = true;
      emit dstBoxChanged();
      applyDstBox(mode == LoadMode::Shown);
    }
    updateMoladimCaption();
    const WaitCursor hourglass;
    const QDate today = computerClock().date();
    // Maps today's civil year to a row, one row further from October on, and clamps the result to
    // the list.
    const int index = today.year() - (kFirstHebrewYear - 3760) + (today.month() >= 10 ? 1 : 0);
    chooseYear(std::clamp(index, 0, kLastHebrewYear - kFirstHebrewYear));
    if (hooks.orbitCoord) {
      hooks.orbitCoord(1);
      hooks.orbitCoord(2);
    }
    riseSetTimes();
  });
}

void TimeDateController::unload() {
  if (!loaded()) return;
  ProgramState& state = programState();
  // Clears this window's toolbar button; the toolbar is not redrawn while the application is
  // closing.
  state.toolbarStates[kTimeDateButton] = 0;
  if (state.windows.appClosing == 0 && hooks.applyToolbarStates) hooks.applyToolbarStates();
  state.windows.timeDateWindowOpen = 0;
  // The next opening starts afresh.
  noticeTimer_.stop();
  recordOnAccept_ = 0;
  monthDetailsShown_ = 0;
  riseSetListShown_ = 0;
  dstBox_ = false;
  // -1 means no year is chosen; chooseYear ignores it, and printList falls back to the first year.
  yearIndex_ = -1;
  moladim_.clear();
  yearInfo_.clear();
  riseSet_.clear();
  statusText_ = kSelectMolad;
  emit unloaded();
}

// Readable texts are stored in the picker's form and others as given; pickersChanged is emitted
// even when nothing changed.
void TimeDateController::storePickers(const std::string& date, const std::string& time) {
  pickerDate_ = DatePickerForm(date);
  pickerTime_ = TimePickerForm(time);
  emit pickersChanged();
}

void TimeDateController::setPickers(const std::string& date, const std::string& time) {
  ensureLoaded();
  storePickers(date, time);
}

void TimeDateController::acceptPickers() {
  ensureLoaded();
  accept();
}

bool TimeDateController::showInstant(const std::string& date, const std::string& time,
                                     bool accuracyAccepted) {
  setPickers(date, time);
  return accept(accuracyAccepted);
}

bool TimeDateController::accept(bool accuracyAccepted) {
  ProgramState& state = programState();
  try {
    // Both pickers are read before anything changes, so that a wrong value leaves the
    // displayed instant whole.
    const QDateTime now = computerClock();
    // An empty picker stands for the computer's present date or time.
    std::string date = pickerDate_.empty() ? DateOf(now.date()) : DateText(PickerDate(pickerDate_));
    // Only a time taken from the clock is later moved off daylight-saving time; a picker time is
    // used as given.
    std::string time = pickerTime_.empty() ? TimeOf(now.time()) : TimeText(PickerTime(pickerTime_));
    const int year = ReadDateText(date).year;
    // Methods below 3 ask before showing a year outside 1950-2050, such as 1900; any answer but
    // Yes (No is the default) returns false with nothing changed. accuracyAccepted skips the
    // question.
    if (!accuracyAccepted && state.prefs.calcMethod < 3 && (year < 1950 || year > 2050) &&
        messageBoxes().ask(kAccuracyWarning, "BrellQuarnet", MessageBoxes::Buttons::YesNo,
                           MessageBoxes::Icon::Exclamation, MessageBoxes::Answer::No) !=
            MessageBoxes::Answer::Yes)
      return false;
    // The computer's clock runs ahead of its standard time while on daylight-saving time.
    if (pickerTime_.empty()) Shift(-ComputerDaylightHours(), date, time);
    state.instant.displayedDate = date;
    state.instant.displayedTime = time;
    // recordOnAccept_ is -1 only inside acceptAndRecord while no script is recording; then the
    // instant also becomes the recorded one, its labels follow, and saveOrient(0) runs.
    if (recordOnAccept_ == -1) {
      if (hooks.setRecordedInstant) hooks.setRecordedInstant(RecordedInstant{date, time});
      recordedDateLabel_ = date;
      recordedTimeLabel_ = time;
      emit recordedLabelsChanged();
      if (hooks.saveOrient) hooks.saveOrient(0);
    }
    ephemerals();
    // The ephemerides run a second time when either view follows a body.
    if (state.views[0].followsBody != 0 || state.views[1].followsBody != 0) ephemerals();
    riseSetTimes();
    if (state.script.recordingScript == -1) RecordTimes();
    return true;
  } catch (const std::exception&) {
    messageBoxes().inform(kWrongValues, kProgramName, MessageBoxes::Icon::Stop);
    return false;
  }
}

void TimeDateController::acceptAndRecord() {
  if (programState().script.recordingScript != -1) recordOnAccept_ = -1;
  accept();
  recordOnAccept_ = 0;
}

// An unchanged tick does nothing; a change writes prefs.dstFlag, runs accept and records a block.
void TimeDateController::setDstBox(bool ticked) {
  ensureLoaded();
  if (dstBox_ == ticked) return;
  dstBox_ = ticked;
  emit dstBoxChanged();
  applyDstBox(true);
}

void TimeDateController::applyDstBox(bool runAccept) {
  programState().prefs.dstFlag = dstBox_;
  if (!runAccept) return;
  accept();
  // The script gets the block of Accept and this one: the player replays both.
  if (programState().script.recordingScript == -1) RecordTimes();
}

void TimeDateController::showPresentTime() {
  ProgramState& state = programState();
  // A search left running here would keep the clock at its step and interval.
  if (hooks.stopRunningSearch) hooks.stopRunningSearch();
  state.windows.moladSearchRunning = 0;
  state.windows.moonSearchRunning = 0;
  Guarded("brellplacpresentbut_Click", [&] {
    // The present instant comes from the computer clock as texts for the first place and goes
    // through the same accept path as the pickers.
    const InstantTexts present = ComputerClockInFirstPlace(computerClock());
    showInstant(present.date, present.time);
  });
}

void TimeDateController::resetToRecorded() {
  ProgramState& state = programState();
  // Both recorded texts must read within the picker ranges; otherwise Guarded reports the error
  // and nothing changes.
  Guarded("cmdReset_Click", [&] {
    const RecordedInstant recorded = hooks.recordedInstant ? hooks.recordedInstant()
                                                           : RecordedInstant{};
    const std::string date = DateText(PickerDate(recorded.date));
    const std::string time = TimeText(PickerTime(recorded.time));
    // The displayed instant is written directly, without accept, so there is no accuracy question,
    // rise and set refresh or clock shift; accept runs only if ticking the daylight-saving box
    // changes it.
    state.instant.displayedDate = date;
    state.instant.displayedTime = time;
    setPickers(date, time);
    if (state.daylightSaving == -1) setDstBox(true);
    ephemerals();
    ephemerals();
    if (state.script.recordingScript == -1) RecordTimes();
  });
}

void TimeDateController::chooseYear(int index) {
  // Out-of-range indexes, including -1, are ignored, and the lists stay as they were.
  if (index < 0 || index > kLastHebrewYear - kFirstHebrewYear) return;
  yearIndex_ = index;
  emit yearIndexChanged();
  // Fills the moladim and month-detail lists; the other two list slots are left null.
  Moladim(kFirstHebrewYear + index, 0, YearTableLists{&moladim_, &yearInfo_, nullptr, nullptr});
}

void TimeDateController::goToMolad() {
  const int selected = moladim_.selectedIndex();
  // With nothing selected, an open month-detail view switches back to the moladim before the
  // notice.
  if (selected < 0) {
    if (monthDetailsShown_ == 1) toggleMonthDetails();
    showNothingSelected();
    return;
  }
  Guarded("cmdGoMolad_Click", [&] {
    // The file's record says itself what is wrong when it is missing.
    const std::optional<MoladListRecord> record =
        ReadMoladListRecord(static_cast<std::size_t>(selected));
    if (!record) return;
    // The zone of the listed times is read from the list's first line; an unreadable zone raises a
    // type mismatch.
    const std::optional<double> offset = ZoneAfterUT(moladim_.line(0));
    if (!offset) throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
    std::string date = record->date;
    std::string time = record->time;
    // Moves the listed time into the first place's zone: a list at +2 with a place at -5 moves by
    // -7 hours.
    Shift(static_cast<double>(programState().place1.timeZone) - *offset, date, time);
    showInstant(date, time);
  });
}

void TimeDateController::goToMonthDetail() {
  const int selected = yearInfo_.selectedIndex();
  const std::optional<ListedInstant> listed =
      selected < 0 ? std::nullopt : YearInfoLineInstant(yearInfo_.line(selected));
  // No selection, or a line that names no instant, just beeps.
  if (!listed) {
    beep();
    return;
  }
  Guarded("lstYearInfo_Dblclick", [&] {
    std::string date = listed->date;
    std::string time = listed->time;
    Shift(static_cast<double>(programState().place1.timeZone) - listed->zone, date, time);
    showInstant(date, time);
    yearInfo_.select(selected);
  });
}

void TimeDateController::goToRiseSetEvent() {
  const int selected = riseSet_.selectedIndex();
  // The line is read before the check because line() gives "" for -1; a line without a comma is
  // not an event.
  const std::string line = riseSet_.line(selected);
  if (selected < 0 || line.find(',') == std::string::npos) {
    beep();
    return;
  }
  Guarded("lstRiseSet_Dblclick", [&] {
    // Every line, the second place's lunar transit included, is in its place's standard time.
    std::string date, time;
    const ProgramState& state = programState();
    if (!ReadRiseSetLine(line, state.place1.timeZone, state.place2.timeZone, date, time))
      throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
    showInstant(date, time);
    riseSet_.select(selected);
  });
}

void TimeDateController::toggleMonthDetails() {
  monthDetailsShown_ = monthDetailsShown_ == 0 ? 1 : 0;
  emit listsShownChanged();
  setStatusText(monthDetailsShown_ == 1 ? kMonthDetails : kSelectMolad);
}

void TimeDateController::toggleRiseSetList() {
  riseSetListShown_ = riseSetListShown_ == 0 ? 1 : 0;
  emit listsShownChanged();
}

int TimeDateController::printList(QPrinter& printer) {
  int pages = 0;
  Guarded("cmdPrintMolad", [&] {
    const std::string year = std::to_string(kFirstHebrewYear + std::max(yearIndex_, 0));
    const bool moladim = monthDetailsShown_ == 0;
    std::vector<std::string> heading = {
        "", moladimCaption_,
        moladim ? "Detailed information on the Hebrew months of " + year : "Hebrew Year: " + year,
        std::string(100, '*'), ""};
    const TextListModel& list = moladim ? moladim_ : yearInfo_;
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.line(i));
    pages = PrintListing(printer,
                         TimeDateListing(std::move(heading), std::move(lines), moladim ? 14 : 8));
  });
  return pages;
}

void TimeDateController::RefreshAfterPreferences() {
  // Only a loaded window is rebuilt; the rise and set list, the same year's lists and the caption
  // follow the new preferences.
  if (!loaded()) return;
  riseSetTimes();
  chooseYear(yearIndex_);
  updateMoladimCaption();
}

void TimeDateController::setStatusText(const std::string& text) {
  statusText_ = text;
  emit statusTextChanged();
}

void TimeDateController::showNothingSelected() {
  // A press during the notice keeps the text from before the first one.
  if (!noticeTimer_.isActive()) statusBeforeNotice_ = statusText_;
  beep();
  setStatusText(kNothingSelected);
  // Restarting the timer extends the notice to a full second after the last press.
  noticeTimer_.start(kNoticeMilliseconds);
}

void TimeDateController::beep() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
  emit beeped();
}

void TimeDateController::riseSetTimes() {
  if (hooks.riseSetTimes) hooks.riseSetTimes(riseSet_);
}

void TimeDateController::ephemerals() {
  if (hooks.ephemerals) hooks.ephemerals();
}

void TimeDateController::updateMoladimCaption() {
  // The caption depends on whether a fixed synodic period is in use.
  moladimCaption_ = MoladimLabel(programState().prefs.fixedSynodicPeriod != 0);
  emit moladimCaptionChanged();
}

}  // namespace bq
