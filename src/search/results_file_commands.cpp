// The search results file (".ser", the outcome of step 2): saved through RecordMoonInfo
// and a one-step save; opened by reading and checking the file before the places and
// parameters questions, changing nothing until its head reads and the user agreed. A
// parameter line that does not read leaves the parameters in force: the rows replace the
// list, and its error is then shown.
#include <QApplication>

#include "common/call_hook.h"
#include "common/program_state.h"
#include "common/search_cell_checks.h"
#include "platform/text_encoding.h"
#include "search/moon_info_record.h"
#include "search/results_file.h"
#include "search/search_controller.h"
#include "search/search_file_fields.h"
#include "search/search_file_io.h"
#include "search/search_texts.h"

namespace bq {
namespace {

using Answer = MessageBoxes::Answer;
using Buttons = MessageBoxes::Buttons;
using Icon = MessageBoxes::Icon;
constexpr const char* kMoonWorkFile = "Moons.txt";
constexpr const char* kSaveResultsFilter =
    "Search Results (*.ser)|*.ser|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kOpenResultsFilter =
    "Search result files (*.ser)|*.ser|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kMoveToMoonOpened = "Click on an entry with a date to move to there";
constexpr const char* kResultsFileHint =
    "(A file error probably indicates an incompatible file format--try editing the file.)";

// The file's table as the parameters question offers it: where the search window would refuse
// a stored value, the value in force stays. The first such value that is not a step of 0
// (what a table never recorded holds) is reported, naming its line.
SearchParamTable OfferedParameters(const ResultsFileContent& file,
                                   const SearchParamTable& inForce) {
  SearchParamTable offered = file.params;
  const RefusedCell* first = nullptr;
  int reported = 0;
  for (const RefusedCell& refused : file.refusedCells) {
    double& cell = offered.cells[std::size_t(refused.cell)];
    if (!UnrecordedSearchStep(refused.cell, cell)) {
      if (!first) first = &refused;
      ++reported;
    }
    cell = inForce.cells[std::size_t(refused.cell)];
  }
  if (first)
    ReportError(kErrInvalidPropertyValue,
                ErrorDescription(kErrInvalidPropertyValue) + " in line " +
                    std::to_string(first->line) + "; " +
                    (reported == 1 ? std::string("1 parameter keeps its value")
                                   : std::to_string(reported) + " parameters keep their values") +
                    " in force",
                "cmdOpenMoons_Click", Owner::Form, kSearchWindowName);
  return offered;
}

}  // namespace

void SearchController::saveMoons() {
  ProgramState& state = programState();
  if (!FileExists(ProgramFilePath(kMoonWorkFile)) || searchBusy() || moons_.rowCount() == 0)
    return beep();
  if (placeNamesRefused()) return;
  const auto path = askSavePath(kSaveResultsFilter, ".ser");
  if (!path) return;
  showMoonsList();
  setStatusText(kMoveToMoon);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<std::string> lines;
  const std::string now = nowText();
  const std::int16_t ier =
      RecordMoonInfo(MoonInfoHead(state, now), moonRows(), 0,
                     [&](const std::string& line) { lines.push_back(line); });
  if (ier == -1) {
    QApplication::restoreOverrideCursor();
    return messageBoxes().inform("Error detected in writing file!", kProgramName,
                                 Icon::Exclamation);
  }
  try {
    const std::vector<std::string> tail =
        ResultsFileTail(WorkFileLines(kMoonWorkFile), state.searchProgress.resultsSearchParams);
    lines.insert(lines.end(), tail.begin(), tail.end());
    const TextEncoding encoding = state.searchProgress.resultsInWindows1255
                                      ? TextEncoding::Windows1255
                                      : TextEncoding::Utf8;
    SaveFileBytes(*path, EncodeText(WithLineEnds(lines), encoding));
    state.searchProgress.searchResultsSaved = -1;
  } catch (const ProgramError& error) {  // reading "Moons.txt" or committing the file
    QApplication::restoreOverrideCursor();
    return showOpeningError(error);
  }
  QApplication::restoreOverrideCursor();
}

// The parameters question until an answer stands: true Yes (adopt the file's), false Cancel
// (keep those in force), nothing when No was confirmed by OK (abort the opening).
std::optional<bool> SearchController::askAdoptParameters() {
  while (true) {
    const Answer answer = messageBoxes().ask(
        "Recorded search parameters are different then the current ones!\r\n\r\nDo you wish "
        "to use the recorded parameters?\r\n(You can retrieve the current parameters by "
        "closing and reopening the search window)",
        kProgramName, Buttons::YesNoCancel, Icon::Information);
    if (answer != Answer::No) return answer == Answer::Yes;
    if (messageBoxes().ask("This action will abort the opening of the selected file!\r\nAbort?"
                           "\r\n",
                           kProgramName, Buttons::OkCancel, Icon::Question) == Answer::Ok)
      return std::nullopt;
  }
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
  TextEncoding encoding = TextEncoding::Utf8;
  if (!readChosenFile(kOpenResultsFilter, "*.ser", "This is not a search results file",
                      kResultsFileHint, [&](const std::string& bytes) {
                        const DecodedText decoded = DecodeText(bytes);
                        file = ReadResultsFile(decoded.text);
                        encoding = decoded.encoding;
                      }))
    return;
  const bool strict = state.prefs.strictFormat == 1;
  if (strict && !file.hasResults)
    return messageBoxes().inform("Error in the file's format detected!", kProgramName,
                                 Icon::Exclamation);
  if (strict && !file.hasParameters)
    return messageBoxes().inform("Search parameters not found, can't complete opening the file",
                                 kProgramName, Icon::Exclamation);
  if (!file.skippedRows.empty()) {  // one message for the file, not one for each row
    const SkippedRow& first = file.skippedRows.front();
    const std::size_t count = file.skippedRows.size();
    ReportError(first.number,
                first.description + " in line " + std::to_string(first.line) + "; " +
                    std::to_string(count) + (count == 1 ? " row" : " rows") + " left out",
                "ParseMoonInfo", Owner::Module, "Module1");
  }

  const bool placesDiffer =
      !SamePlace(file.place1, state.place1) || !SamePlace(file.place2, state.place2);
  if (placesDiffer) {
    const Answer answer = messageBoxes().ask(
        "The places of the saved search results file and the current places don't coincide!\n"
        "The saved 1st place of the search results file is: " + QuotedNameText(file.place1.name) +
            "\nThe saved 2nd place of the search results file is: " +
            QuotedNameText(file.place2.name) +
            "\nYou must change the current places to the saved places in order to open this "
            "search results file!\nDo you want to use the stored places?",
        "BrellQuarnet", Buttons::YesNoCancel, Icon::Exclamation);
    if (answer != Answer::Yes) return CallHook(services.bringToFront);
  }
  const bool wholeParameters = file.hasParameters && !file.error;
  const SearchParamTable offered =
      wholeParameters ? OfferedParameters(file, state.searchParams) : state.searchParams;
  bool adoptParameters = false;
  if (wholeParameters && !StoredCellsEqual(offered, state.searchParams)) {
    const std::optional<bool> adopt = askAdoptParameters();
    if (!adopt) return;
    adoptParameters = *adopt;
  }
  try {
    SaveFileBytes(ProgramFilePath(kMoonWorkFile), WithLineEnds(file.moonsLines));
  } catch (const ProgramError& error) {
    return showOpeningError(error);
  }
  // The head reads and the user agreed: from here on the file takes over.
  if (placesDiffer) {
    state.place1 = file.place1;  // places of a file are not from the place list
    state.place2 = file.place2;
    state.daylightSaving = file.daylightSaving;
    CallHook(services.renewPlaces);
  } else if (state.daylightSaving != file.daylightSaving) {
    state.daylightSaving = file.daylightSaving;
    CallHook(services.renewDailyPaths);
  }
  SearchProgress& progress = state.searchProgress;
  if (wholeParameters) state.fileSearchParams = file.params;
  if (adoptParameters) {
    state.searchParams = offered;
    loadSearchForms();
  }
  progress.resultsSearchParams = wholeParameters ? file.params : state.searchParams;
  progress.searchResultsSaved = 0;
  progress.resultsInWindows1255 = encoding == TextEncoding::Windows1255;
  dropHaltedStepTwo();
  setStatusText("Loading search results, please wait....");
  moons_.buildColumns();
  addMoonRows(file.rows);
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
  if (file.error) showOpeningError(*file.error, kResultsFileHint);
}

}  // namespace bq
