// The moladim file (".sea", the outcome of step 1): saved from the molad work file through
// a one-step save; opened by reading and checking the file before the place question,
// changing nothing until its head reads and the user agreed. A record that does not read
// ends the records: those before it replace the list, and its error is then shown.
#include "common/call_hook.h"
#include "common/date_texts.h"
#include "common/program_state.h"
#include "platform/text_encoding.h"
#include "search/moladim_file.h"
#include "search/search_controller.h"
#include "search/search_file_fields.h"
#include "search/search_file_io.h"
#include "search/search_texts.h"

namespace bq {
namespace {

using Answer = MessageBoxes::Answer;
using Buttons = MessageBoxes::Buttons;
using Icon = MessageBoxes::Icon;
// The molad work file in the program folder: the source of a save and the file that an open
// rewrites.
constexpr const char* kMoladimWorkFile = "Search.txt";
// Pairs of description and pattern, separated by '|'.
constexpr const char* kMoladimFilter =
    "Moladim Files (*.sea)|*.sea|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kMoladimFileHint =
    "(A file error probably indicates an incompatible file format-try editing the file.)";

}  // namespace

void SearchController::saveMoladim() {
  ProgramState& state = programState();
  // Saving needs the work file, no running search and a non-empty moladim list; otherwise it only
  // beeps.
  if (!FileExists(ProgramFilePath(kMoladimWorkFile)) || searchBusy() || moladim_.rowCount() == 0)
    return beep();
  if (placeNamesRefused()) return;
  const auto path = askSavePath(kMoladimFilter, ".sea");
  if (!path) return;
  const MoladSearchState& molad = state.searchProgress.molad;
  MoladimPlace place;
  // A moladimPlace of 2 saves the second place, and any other value saves the first.
  place.number = molad.moladimPlace == 2 ? 2 : 1;
  // With moladimPlace 0 the method comes from search parameter cell 10 rather than the stored
  // molad method.
  place.method = molad.moladimPlace == 0 ? std::int16_t(state.searchParams.cells[10])
                                         : molad.moladimMethod;
  place.place = state.place(place.number - 1);
  place.daylightSaving = state.daylightSaving;
  showMoladimList();
  // The file is written in the encoding the moladim were last opened in, so a Windows-1255 file
  // that is saved again stays Windows-1255.
  const TextEncoding encoding =
      molad.moladimInWindows1255 ? TextEncoding::Windows1255 : TextEncoding::Utf8;
  try {
    // The lines written are the work file's lines as they stand, not the list's texts.
    SaveFileBytes(*path,
                  EncodeText(MoladimFileText(place, WorkFileLines(kMoladimWorkFile)), encoding));
  } catch (const ProgramError& error) {
    showOpeningError(error);
  }
}

void SearchController::openMoladim() {
  ProgramState& state = programState();
  if (searchBusy()) {
    beep();
    return notice("Can't open a file during a search!", statusText_);
  }
  MoladimFileContent file;
  TextEncoding encoding = TextEncoding::Utf8;
  // The lambda decodes the bytes, notes their encoding and parses them; when readChosenFile gives
  // false, the open ends before any program state is touched.
  if (!readChosenFile(kMoladimFilter, "*.sea", "This is not a moladim file", kMoladimFileHint,
                      [&](const std::string& bytes) {
                        const DecodedText decoded = DecodeText(bytes);
                        file = ReadMoladimFile(decoded.text, DayCountInForce);
                        encoding = decoded.encoding;
                      }))
    return;
  CallHook(services.bringToFront);
  // After a successful read the number is 1 or 2, so the index is 0 or 1; it also picks the row of
  // `options` below.
  const int index = file.place.number - 1;
  const bool placeDiffers = !SamePlace(file.place.place, state.place(index));
  if (placeDiffers) {
    const char* nth = index == 0 ? "1st" : "2nd";
    const char* which = index == 0 ? "first" : "second";
    const Answer answer = messageBoxes().ask(
        "The places of the saved moladim file and the current places don't coincide!\n"
        "The saved " + std::string(nth) + " place of the moladim file is: " +
            QuotedNameText(file.place.place.name) + "\nYou must change the location of the " +
            which + " place before opening this moladim file!\nDo you want to use the stored "
            "places?",
        "BrellQuarnet", Buttons::YesNoCancel, Icon::Exclamation);
    CallHook(services.bringToFront);
    // No or Cancel abandons the open before anything is written.
    if (answer != Answer::Yes) return;
  }
  try {
    // The work file is rewritten first; if that write fails, the open stops before the place, the
    // options or the lists change.
    SaveFileBytes(ProgramFilePath(kMoladimWorkFile), WithLineEnds(file.lines));
  } catch (const ProgramError& error) {
    return showOpeningError(error);
  }
  // The head reads and the user agreed: from here on the file takes over.
  if (placeDiffers) {
    state.place(index) = file.place.place;  // a place of a file is not from the place list
    CallHook(services.renewPlaces);
  } else if (state.daylightSaving != file.place.daylightSaving) {
    state.daylightSaving = file.place.daylightSaving;
    CallHook(services.renewDailyPaths);
  }
  // Rows are indexed by place and columns by method; reading allows only methods 0 to 2, so the
  // lookup stays in range.
  const char* const options[2][3] = {
      {"firstLitFractionOption", "firstLongitudeOption", "firstElongationOption"},
      {"secondLitFractionOption", "secondLongitudeOption", "secondElongationOption"}};
  chooseOption(options[index][file.place.method]);

  SearchProgress& progress = state.searchProgress;
  MoladSearchState& molad = progress.molad;
  dropHaltedStepTwo();
  // The label and amiti lists are refilled from the records below, one entry per record in file
  // order, aligned with the list rows.
  molad.meanMoladLabels.clear();
  molad.meanMoladDates.clear();
  molad.meanMoladTimes.clear();
  molad.moladAmitiDates.clear();
  molad.moladAmitiTimes.clear();
  molad.moladimPlace = file.place.number;
  molad.moladimMethod = file.place.method;
  molad.moladimInWindows1255 = encoding == TextEncoding::Windows1255;
  vars.meanMoladCount = 0;
  setStatusText("Loading moladim, please wait....");
  moladim_.buildColumns();
  std::vector<MoladListRow> rows;
  rows.reserve(file.records.size());
  for (const MoladRecord& record : file.records) {
    // zoneAndDifference holds "zone, difference"; with no comma the whole text is the zone and the
    // difference is empty.
    const std::size_t comma = record.zoneAndDifference.find(',');
    const std::string zone = TrimmedText(record.zoneAndDifference.substr(0, comma));
    const std::string difference =
        comma == std::string::npos ? "" : TrimmedText(record.zoneAndDifference.substr(comma + 1));
    molad.meanMoladLabels.push_back(record.label);
    molad.moladAmitiDates.push_back(record.date);
    molad.moladAmitiTimes.push_back(record.time);
    rows.push_back({record.label, record.date, record.time, zone, difference});
  }
  addMoladRows(rows);
  // The molad index becomes the number of records read.
  progress.moladIndex = std::int32_t(file.records.size());
  enable("moladimList", true);
  enable("searchMoonsButton", true);
  enableStepTwoControls(true);
  enable("openMoonsButton", true);
  enable("saveMoonsButton", true);
  // The start and end month lists take the first and last labels; with no records read they stay
  // as they were.
  if (!file.records.empty()) {
    chooseMonthOf(file.records.front().label, ListId::StartYear, ListId::StartMonth);
    chooseMonthOf(file.records.back().label, ListId::EndYear, ListId::EndMonth);
  }
  showMoladimList();
  // A record error is shown only after the records before it are loaded, and the automatic step 2
  // is then skipped.
  if (file.error) return showOpeningError(*file.error, kMoladimFileHint);
  // Step 2 runs on its own only when autoRun is 1, the file read cleanly and a runStepTwo hook is
  // set.
  if (state.prefs.autoRun == 1 && runStepTwo) runStepTwo();
}

}  // namespace bq
