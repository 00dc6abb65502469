// The search window's two files: the moladim file (".sea", the outcome of step 1) and the
// search results file (".ser", the outcome of step 2). Saves go through QSaveFile, so a
// failed save keeps the old file; openers read and check the whole file before any question
// and change nothing until the read is clean and the user agreed.
#include <QApplication>
#include <QSaveFile>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/call_hook.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/record_fields.h"
#include "common/text_numbers.h"
#include "search/moladim_file.h"
#include "search/moon_info_record.h"
#include "search/results_file.h"
#include "search/search_controller.h"
#include "search/search_file_dialogs.h"
#include "search/search_file_fields.h"
#include "search/search_texts.h"

namespace bq {
namespace {

using Answer = MessageBoxes::Answer;
using Buttons = MessageBoxes::Buttons;
using Icon = MessageBoxes::Icon;

constexpr const char* kMoladimWorkFile = "Search.txt";
constexpr const char* kMoonWorkFile = "Moons.txt";
constexpr const char* kMoladimFilter =
    "Moladim Files (*.sea)|*.sea|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kSaveResultsFilter =
    "Search Results (*.ser)|*.ser|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kOpenResultsFilter =
    "Search result files (*.ser)|*.ser|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kMoonsCaption = "Old/New Moons";
constexpr const char* kMoveToMoonSaved = "Double click on a old/new moon to move to there";
constexpr const char* kMoveToMoonOpened = "Click on an entry with a date to move to there";
constexpr int kFirstYear = 5362;

std::string ProgramFilePath(const char* name) { return (ProgramFolder() / name).string(); }

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// The whole file; ProgramError 53 when it cannot be read.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> WorkFileLines(const char* name) {
  return RecordFileLines(ReadWhole(ProgramFilePath(name)));
}

// Writes `lines` with CR LF in one step: the old file stays whole when anything fails.
// Raises ProgramError 75.
void SaveLines(const std::string& path, const std::vector<std::string>& lines) {
  QSaveFile file(QString::fromStdString(path));
  bool written = file.open(QIODevice::WriteOnly);
  for (const std::string& line : lines) {
    if (!written) break;
    const std::string bytes = line + "\r\n";
    written = file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
  }
  if (!written || !file.commit())
    throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
}

std::string ErrorLines(const ProgramError& error) {
  return "Error encountered in opening file:\nError Number: " + ShortNumber(error.number()) +
         "\n" + error.description();
}

std::string Before(const std::string& text, char mark) {
  return TrimmedText(text.substr(0, text.find(mark)));
}

}  // namespace

bool SearchController::searchBusy() const {
  const WindowFlags& w = programState().windows;
  return w.moladSearchRunning != 0 || w.moonSearchRunning != 0 || vars.candidatesPreparing != 0;
}

// A place name with a double quote cannot be written in quotes: said, and true.
bool SearchController::placeNamesRefused() {
  const ProgramState& state = programState();
  for (const PlaceRecord* place : {&state.place1, &state.place2}) {
    if (place->name.find('"') == std::string::npos) continue;
    messageBoxes().inform("The place name " + place->name +
                              " holds a double quote (\"), which the search files cannot "
                              "keep. Please change the name first.",
                          kProgramName, Icon::Exclamation);
    return true;
  }
  return false;
}

// "<folder>/Tishrey5784-Elul5785.sea" from the month and year boxes.
std::string SearchController::spanFileName(const std::string& extension) const {
  const auto text = [this](ListId list) {
    const DropDown& d = dropDown(list);
    return d.index < 0 ? std::string() : d.items[std::size_t(d.index)];
  };
  const std::string name = Before(text(ListId::StartMonth), ',') +
                           TrimmedText(text(ListId::StartYear)) + "-" +
                           Before(text(ListId::EndMonth), ',') +
                           TrimmedText(text(ListId::EndYear)) + extension;
  return (ProgramFolder() / name).string();
}

// The save dialog until a new name or a Yes to overwriting; nothing on Cancel.
std::optional<std::string> SearchController::askSavePath(const std::string& filter,
                                                         const std::string& extension) {
  while (true) {
    const auto path = searchFileDialogs().saveFile(filter, spanFileName(extension));
    if (!path || path->empty()) return std::nullopt;
    if (!Exists(*path)) return path;
    const Answer answer = messageBoxes().ask("File already exists! Overwrite?", "Brellquarnet",
                                             Buttons::YesNoCancel, Icon::Exclamation);
    CallHook(services.bringToFront);
    if (answer == Answer::Yes) return path;
  }
}

void SearchController::showMoladimList() {
  vars.moonsListShown = 0;
  listFrameCaption_ = kMoladimCaption;
  show("moonsList", false);
  show("moladimList", true);
  setStatusText(kMoveToMolad);
  emit listsShownChanged();
}

void SearchController::showMoonsList() {
  vars.moonsListShown = 1;
  listFrameCaption_ = kMoonsCaption;
  show("moladimList", false);
  show("moonsList", moons_.rowCount() > 0);
  emit listsShownChanged();
}

// An opened file replaces what a halted crescent search was working on.
void SearchController::dropHaltedStepTwo() {
  SearchProgress& progress = programState().searchProgress;
  progress.candidateIndex = 0;
  progress.candidates.clear();
  show("progressBar", false);
  enable("progressBar", false);
  setValue("progressBar", 0);
  CallHook(services.enableSplitScreen, true);
}

// The year box to the label's year, then the month box to its first item holding the
// label's month name.
void SearchController::chooseMonthOf(const std::string& label, ListId year, ListId month) {
  const std::size_t comma = label.find(',');
  choose(year, int(LeadingNumber(label.substr(comma + 1))) - kFirstYear);
  const std::string name = Before(label, ',');
  const std::vector<std::string>& items = dropDown(month).items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].find(name) == std::string::npos) continue;
    choose(month, int(i));
    return;
  }
}

void SearchController::saveMoladim() {
  ProgramState& state = programState();
  if (!Exists(ProgramFilePath(kMoladimWorkFile)) || searchBusy() || moladim_.rowCount() == 0)
    return beep();
  if (placeNamesRefused()) return;
  const auto path = askSavePath(kMoladimFilter, ".sea");
  if (!path) return;
  const MoladSearchState& molad = state.searchProgress.molad;
  MoladimPlace place;
  place.number = molad.moladimPlace == 2 ? 2 : 1;
  place.method = molad.moladimPlace == 0 ? std::int16_t(state.searchParams.cells[10])
                                         : molad.moladimMethod;
  place.place = state.place(place.number - 1);
  place.daylightSaving = state.daylightSaving;
  showMoladimList();
  try {
    std::vector<std::string> lines = WorkFileLines(kMoladimWorkFile);
    const std::string text = MoladimFileText(place, lines);
    SaveLines(*path, RecordFileLines(text));
  } catch (const ProgramError& error) {
    messageBoxes().inform(ErrorLines(error), "BrellQuarnet", Icon::Stop);
    CallHook(services.bringToFront);
  }
}

void SearchController::openMoladim() {
  ProgramState& state = programState();
  if (searchBusy()) {
    beep();
    return notice("Can't open a file during a search!", statusText_);
  }
  MoladimFileContent file;
  while (true) {
    const auto path = searchFileDialogs().openFile(kMoladimFilter,
                                                   (ProgramFolder() / "*.sea").string());
    if (!path || path->empty()) return;
    try {
      file = ReadMoladimFile(ReadWhole(*path), DayCountInForce);
      break;
    } catch (const NotThisKindOfFile&) {
      const Answer answer =
          messageBoxes().ask("This is not a moladim file\nDo you want to try again?",
                             "BrellQuarnet", Buttons::YesNoCancel, Icon::Exclamation);
      CallHook(services.bringToFront);
      if (answer != Answer::Yes) return;
    } catch (const ProgramError& error) {
      messageBoxes().inform(ErrorLines(error) +
                                "\n(A file error probably indicates an incompatible file "
                                "format-try editing the file.)",
                            "BrellQuarnet", Icon::Stop);
      CallHook(services.bringToFront);
      return;
    }
  }
  CallHook(services.bringToFront);
  const int index = file.place.number - 1;
  const bool placeDiffers = !SamePlace(file.place.place, state.place(index));
  if (placeDiffers) {
    const char* nth = index == 0 ? "1st" : "2nd";
    const char* which = index == 0 ? "first" : "second";
    const Answer answer = messageBoxes().ask(
        "The places of the saved moladim file and the current places don't coincide!\n"
        "The saved " + std::string(nth) + " place of the moladim file is: " +
            file.place.place.name + "\nYou must change the location of the " + which +
            " place before opening this moladim file!\nDo you want to use the stored places?",
        "BrellQuarnet", Buttons::YesNoCancel, Icon::Exclamation);
    CallHook(services.bringToFront);
    if (answer != Answer::Yes) return;
  }
  try {
    SaveLines(ProgramFilePath(kMoladimWorkFile), file.lines);
  } catch (const ProgramError& error) {
    messageBoxes().inform(ErrorLines(error), "BrellQuarnet", Icon::Stop);
    return;
  }
  // The read is clean and the user agreed: from here on the file takes over.
  if (placeDiffers) {
    PlaceRecord& place = state.place(index);
    const std::int32_t listIndex = place.listIndex;
    place = file.place.place;
    place.listIndex = listIndex;
    CallHook(services.renewPlaces);
  } else if (state.daylightSaving != file.place.daylightSaving) {
    state.daylightSaving = file.place.daylightSaving;
    CallHook(services.renewDailyPaths);
  }
  const char* const options[2][3] = {
      {"firstLitFractionOption", "firstLongitudeOption", "firstElongationOption"},
      {"secondLitFractionOption", "secondLongitudeOption", "secondElongationOption"}};
  chooseOption(options[index][file.place.method]);

  SearchProgress& progress = state.searchProgress;
  MoladSearchState& molad = progress.molad;
  dropHaltedStepTwo();
  molad.meanMoladLabels.clear();
  molad.meanMoladDates.clear();
  molad.meanMoladTimes.clear();
  molad.moladAmitiDates.clear();
  molad.moladAmitiTimes.clear();
  molad.moladimPlace = file.place.number;
  molad.moladimMethod = file.place.method;
  vars.meanMoladCount = 0;
  moladim_.buildColumns();
  for (const MoladRecord& record : file.records) {
    const std::size_t comma = record.zoneAndDifference.find(',');
    const std::string zone = TrimmedText(record.zoneAndDifference.substr(0, comma));
    const std::string difference =
        comma == std::string::npos ? "" : TrimmedText(record.zoneAndDifference.substr(comma + 1));
    molad.meanMoladLabels.push_back(record.label);
    molad.moladAmitiDates.push_back(record.date);
    molad.moladAmitiTimes.push_back(record.time);
    addMoladRow({record.label, record.date, record.time, zone, difference});
  }
  progress.moladIndex = std::int32_t(file.records.size());
  enable("moladimList", true);
  enable("searchMoonsButton", true);
  enableStepTwoControls(true);
  enable("openMoonsButton", true);
  enable("saveMoonsButton", true);
  chooseMonthOf(file.records.front().label, ListId::StartYear, ListId::StartMonth);
  chooseMonthOf(file.records.back().label, ListId::EndYear, ListId::EndMonth);
  showMoladimList();
  if (state.prefs.autoRun == 1 && runStepTwo) runStepTwo();
}

void SearchController::saveMoons() {
  ProgramState& state = programState();
  if (!Exists(ProgramFilePath(kMoonWorkFile)) || searchBusy() || moons_.rowCount() == 0)
    return beep();
  if (placeNamesRefused()) return;
  const auto path = askSavePath(kSaveResultsFilter, ".ser");
  if (!path) return;
  showMoonsList();
  setStatusText(kMoveToMoonSaved);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<std::string> lines;
  const std::string now = nowText();
  const std::int16_t ier =
      RecordMoonInfo(MoonInfoHead(state, now), moonRows(), 0,
                     [&](const std::string& line) { lines.push_back(line); });
  try {
    if (ier == -1) throw ProgramError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess));
    const std::vector<std::string> tail =
        ResultsFileTail(WorkFileLines(kMoonWorkFile), state.searchProgress.resultsSearchParams);
    lines.insert(lines.end(), tail.begin(), tail.end());
    SaveLines(*path, lines);
    state.searchProgress.searchResultsSaved = -1;
  } catch (const ProgramError&) {
    QApplication::restoreOverrideCursor();
    messageBoxes().inform("Error detected in writing file!", kProgramName, Icon::Exclamation);
    return;
  }
  QApplication::restoreOverrideCursor();
}

void SearchController::openMoons() {
  ProgramState& state = programState();
  if (searchBusy()) {
    beep();
    return notice("Can't open a file during a search!", statusText_);
  }
  if (moons_.rowCount() > 0 && state.searchProgress.searchResultsSaved == 0) {
    const Answer answer = messageBoxes().ask(
        "Do you want to first save the present search results for old/new moons?",
        kProgramName, Buttons::YesNoCancel, Icon::Question);
    if (answer == Answer::Yes) return saveMoons();
    if (answer == Answer::Cancel) return;
  }
  ResultsFileContent file;
  while (true) {
    const auto path = searchFileDialogs().openFile(kOpenResultsFilter,
                                                   (ProgramFolder() / "*.ser").string());
    if (!path || path->empty()) return;
    try {
      file = ReadResultsFile(ReadWhole(*path));
      break;
    } catch (const NotThisKindOfFile&) {
      const Answer answer =
          messageBoxes().ask("This is not a search results file\nDo you want to try again?",
                             "BrellQuarnet", Buttons::YesNoCancel, Icon::Exclamation);
      CallHook(services.bringToFront);
      if (answer != Answer::Yes) return;
    } catch (const ProgramError& error) {
      messageBoxes().inform(ErrorLines(error) +
                                "\n(A file error probably indicates an incompatible file "
                                "format--try editing the file.)",
                            "BrellQuarnet", Icon::Stop);
      CallHook(services.bringToFront);
      return;
    }
  }
  const bool strict = state.prefs.strictFormat == 1;
  if (strict && !file.hasResults)
    return messageBoxes().inform("Error in the file's format detected!", kProgramName,
                                 Icon::Exclamation);
  if (strict && !file.hasParameters)
    return messageBoxes().inform("Search parameters not found, can't complete opening the file",
                                 kProgramName, Icon::Exclamation);
  for (const SkippedRow& row : file.skippedRows)
    ReportError(row.number, row.description, "ParseMoonInfo", Owner::Module, "Module1");

  const bool placesDiffer =
      !SamePlace(file.place1, state.place1) || !SamePlace(file.place2, state.place2);
  if (placesDiffer) {
    const Answer answer = messageBoxes().ask(
        "The places of the saved search results file and the current places don't coincide!\n"
        "The saved 1st place of the search results file is: " + file.place1.name +
            "\nThe saved 2nd place of the search results file is: " + file.place2.name +
            "\nYou must change the current places to the saved places in order to open this "
            "search results file!\nDo you want to use the stored places?",
        "BrellQuarnet", Buttons::YesNoCancel, Icon::Exclamation);
    if (answer != Answer::Yes) return CallHook(services.bringToFront);
  }
  bool adoptParameters = false;
  if (file.hasParameters && !StoredCellsEqual(file.params, state.searchParams)) {
    while (true) {
      const Answer answer = messageBoxes().ask(
          "Recorded search parameters are different then the current ones!\r\n\r\nDo you wish "
          "to use the recorded parameters?\r\n(You can retrieve the current parameters by "
          "closing and reopening the search window)",
          kProgramName, Buttons::YesNoCancel, Icon::Information);
      if (answer != Answer::No) {
        adoptParameters = answer == Answer::Yes;
        break;
      }
      if (messageBoxes().ask("This action will abort the opening of the selected file!\r\nAbort?"
                             "\r\n",
                             kProgramName, Buttons::OkCancel, Icon::Question) == Answer::Ok)
        return;
    }
  }
  try {
    SaveLines(ProgramFilePath(kMoonWorkFile), file.moonsLines);
  } catch (const ProgramError& error) {
    messageBoxes().inform(ErrorLines(error), "BrellQuarnet", Icon::Stop);
    return;
  }
  // The read is clean and the user agreed: from here on the file takes over.
  if (placesDiffer) {
    for (int p = 0; p < 2; ++p) {
      PlaceRecord& place = state.place(p);
      const std::int32_t listIndex = place.listIndex;
      place = p == 0 ? file.place1 : file.place2;
      place.listIndex = listIndex;
    }
    state.daylightSaving = file.daylightSaving;
    CallHook(services.renewPlaces);
  } else if (state.daylightSaving != file.daylightSaving) {
    state.daylightSaving = file.daylightSaving;
    CallHook(services.renewDailyPaths);
  }
  SearchProgress& progress = state.searchProgress;
  if (file.hasParameters) state.fileSearchParams = file.params;
  if (adoptParameters) {
    state.searchParams = file.params;
    loadSearchForms();
  }
  progress.resultsSearchParams = file.hasParameters ? file.params : state.searchParams;
  progress.searchResultsSaved = 0;
  dropHaltedStepTwo();
  moons_.buildColumns();
  for (const MoonListRow& row : file.rows) addMoonRow(row, 0, {});
  showMoonsList();
  enable("searchMoonsButton", true);
  enableStepTwoControls(true);
  enable("openMoonsButton", true);
  enable("saveMoonsButton", true);
  setStatusText("");
  if (moons_.rowCount() > 0) {
    show("reportButton", true);
    setStatusText(kMoveToMoonOpened);
  }
}

}  // namespace bq
