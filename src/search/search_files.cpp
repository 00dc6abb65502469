// The search window's two files, what both share: refusals while a search runs, the save
// dialog with its overwrite question and the proposed name, the shared list frame, and what
// an opened file replaces.
#include "common/call_hook.h"
#include "common/date_texts.h"
#include "common/place_name_check.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "search/search_controller.h"
#include "search/search_file_dialogs.h"
#include "search/search_file_fields.h"
#include "search/search_file_io.h"
#include "search/search_texts.h"

namespace bq {
namespace {

using Answer = MessageBoxes::Answer;
using Buttons = MessageBoxes::Buttons;
using Icon = MessageBoxes::Icon;
constexpr int kFirstYear = 5362;

}  // namespace

bool SearchController::searchBusy() const {
  const WindowFlags& w = programState().windows;
  return w.moladSearchRunning != 0 || w.moonSearchRunning != 0 || vars.candidatesPreparing != 0;
}

// A place name the search files cannot keep: said, and true.
bool SearchController::placeNamesRefused() {
  const ProgramState& state = programState();
  for (const PlaceRecord* place : {&state.place1, &state.place2}) {
    std::string fault;
    switch (FindPlaceNameFault(place->name)) {
      case PlaceNameFault::None:
        continue;
      case PlaceNameFault::Quote:
        fault = "holds a double quote (\")";
        break;
      case PlaceNameFault::ControlCharacter:
        fault = "holds a control character (such as a line break or a tab)";
        break;
      case PlaceNameFault::TooLong:
        fault = "is longer than " + std::to_string(kPlaceNameMaxLength) + " characters";
        break;
    }
    messageBoxes().inform("The place name " + QuotedNameText(place->name) + " " + fault +
                              ", which the search files cannot keep. Please change the name "
                              "first.",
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
  const std::string name = TextBefore(text(ListId::StartMonth), ',') +
                           TrimmedText(text(ListId::StartYear)) + "-" +
                           TextBefore(text(ListId::EndMonth), ',') +
                           TrimmedText(text(ListId::EndYear)) + extension;
  return (ProgramFolder() / name).string();
}

// The save dialog until a new name or a Yes to overwriting; nothing on Cancel.
std::optional<std::string> SearchController::askSavePath(const std::string& filter,
                                                         const std::string& extension) {
  while (true) {
    const auto path = searchFileDialogs().saveFile(filter, spanFileName(extension));
    if (!path || path->empty()) return std::nullopt;
    if (!FileExists(*path)) return path;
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

bool SearchController::readChosenFile(const std::string& filter, const std::string& pattern,
                                      const std::string& notThisKind, const std::string& hint,
                                      const std::function<void(const std::string&)>& read) {
  while (true) {
    const auto path = searchFileDialogs().openFile(filter, (ProgramFolder() / pattern).string());
    if (!path || path->empty()) return false;
    try {
      read(ReadWholeFile(*path));
      return true;
    } catch (const NotThisKindOfFile&) {
      const Answer answer = messageBoxes().ask(notThisKind + "\nDo you want to try again?",
                                               "BrellQuarnet", Buttons::YesNoCancel,
                                               Icon::Exclamation);
      CallHook(services.bringToFront);
      if (answer != Answer::Yes) return false;
    } catch (const ProgramError& error) {
      showOpeningError(error, hint);
      return false;
    }
  }
}

// The box of a file that could not be read or written, the `hint` on a line of its own.
void SearchController::showOpeningError(const ProgramError& error, const std::string& hint) {
  messageBoxes().inform(OpeningErrorText(error) + (hint.empty() ? "" : "\n" + hint),
                        "BrellQuarnet", Icon::Stop);
  CallHook(services.bringToFront);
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
  const std::string name = TextBefore(label, ',');
  const std::vector<std::string>& items = dropDown(month).items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].find(name) == std::string::npos) continue;
    choose(month, int(i));
    return;
  }
}

}  // namespace bq
