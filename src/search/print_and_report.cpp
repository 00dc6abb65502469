// The search window's print and summary buttons: the printouts of the list shown and the
// report box that may halt and continue step 2.
#include <QApplication>
#include <QPrinter>

#include "common/call_hook.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "dialogs/list_printout.h"
#include "search/moon_info_record.h"
#include "search/print_lines_file.h"
#include "search/search_controller.h"
#include "search/search_file_io.h"
#include "search/search_printouts.h"
#include "search/search_report.h"
#include "search/search_texts.h"

namespace bq {
namespace {

constexpr const char* kQuestionTitle = "Brellquarnet";

// Only Yes counts as consent; No and Cancel both return false, and the caller then prints nothing.
bool AskToPrint(const std::string& question) {
  return messageBoxes().ask(question, kQuestionTitle, MessageBoxes::Buttons::YesNoCancel,
                            MessageBoxes::Icon::Question) == MessageBoxes::Answer::Yes;
}

}  // namespace

SearchController::~SearchController() = default;

// An installed nowText hook takes precedence over the system clock text.
std::string SearchController::nowText() const {
  return services.nowText ? services.nowText() : GeneralDateTimeNow();
}

// Made at high resolution on first use and kept in the controller, so later printouts reuse the
// same printer object and its settings.
QPrinter& SearchController::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

// The moons list is checked first, so when both lists have rows and are visible the moons are
// printed. A list that has rows but is hidden is never chosen.
SearchController::Printout SearchController::visiblePrintout() const {
  if (moons_.rowCount() > 0 && control("moonsList").visible) return Printout::Moons;
  if (moladim_.rowCount() > 0 && control("moladimList").visible) return Printout::Moladim;
  return Printout::None;
}

void SearchController::printVisibleList(QPrinter& printer) {
  try {
    const Printout printout = visiblePrintout();
    if (printout == Printout::Moons) printMoons(printer);
    else if (printout == Printout::Moladim) printMoladim(printer);
  } catch (const ProgramError& error) {
    // Errors from either printout are reported here instead of leaving the click handler;
    // Printout::None prints nothing and raises nothing.
    ReportError(error, "cmdPrint_Click", Owner::Form, kSearchWindowName);
  }
}

void SearchController::printMoladim(QPrinter& printer) {
  if (!AskToPrint("Print the moladim list?")) return;
  const ProgramState& state = programState();
  std::vector<std::string> heading =
      MoladimPrintHeading({nowText(), state.searchParams, state.place1, state.place2});
  std::vector<std::string> rows;
  for (int row = 0; row < moladim_.rowCount(); ++row) {
    std::vector<std::string> texts;
    // Only the first five columns of each row go to the printout.
    for (int column = 0; column < 5; ++column) texts.push_back(moladim_.text(row, column));
    // Every line PrintMoladimRow hands to the callback is appended in order, so one list row may
    // give several printed lines.
    PrintMoladimRow(texts, [&](const std::string& line) { rows.push_back(line); });
  }
  PrintListing(printer, MoladimListing(std::move(heading), std::move(rows)));
}

void SearchController::printMoons(QPrinter& printer) {
  if (!AskToPrint("Print the search results?")) return;
  const SearchHeaderInputs head = MoonInfoHead(programState(), nowText());
  const std::vector<MoonListRow> rows = moonRows();
  // The moon lines are recorded through a temporary file and read back; the ier set from
  // RecordMoonInfo makes the recording count as failed.
  std::optional<std::vector<std::string>> lines =
      RecordPrintLines([&](const LineSink& sink, std::int16_t& ier) {
        ier = RecordMoonInfo(head, rows, 1, sink);
      });
  // Nothing reaches the printer when the recording failed.
  if (!lines) {
    messageBoxes().inform("Can't record temporary file used for printing!", kProgramName,
                          MessageBoxes::Icon::Exclamation);
    return;
  }
  PrintListing(printer, MoonsListing(std::move(*lines)));
}

void SearchController::report() {
  try {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<ReportRow> rows;
    for (int row = 0; row < moons_.rowCount(); ++row)
      rows.push_back({moons_.text(row, 0), moons_.text(row, 1)});
    const ProgramState& state = programState();
    const MoonCounts counts = CountMoons(rows, state.place1.name, state.place2.name);
    // The wait cursor is restored before any box appears, so the user does not get a busy cursor
    // over the report.
    QApplication::restoreOverrideCursor();
    // Reset on every report, so step 2 is resumed only when this report was the one that halted a
    // running search.
    vars.reportPausedSearch = 0;
    if (state.windows.moonSearchRunning) {
      vars.reportPausedSearch = 1;
      // The clock stops before the search so the two stay in step while the report box is up.
      CallHook(services.setClockRunning, false);
      stop();
    }
    // Fixed pitch, so that the heading stands centred between its star lines.
    messageBoxes().informFixedPitch(
        SearchReportText(counts, state.place1.name, state.place2.name), kSearchReportTitle,
        MessageBoxes::Icon::Information);
  } catch (const ProgramError& error) {
    ReportError(error, "cmdReport_Click", Owner::Form, kSearchWindowName);
    // An error skips the resume below, so a search halted here stays halted.
    return;
  }
  // Runs only after the report box call has returned.
  if (vars.reportPausedSearch == 1) CallHook(runStepTwo);
}

}  // namespace bq
