#include "scripts/script_loader.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "common/errors.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "common/regular_file_reader.h"
#include "common/record_fields.h"
#include "common/script_buffer.h"
#include "scripts/recent_files.h"
#include "scripts/script_comment_window.h"
#include "scripts/script_controls.h"
#include "scripts/script_file.h"
#include "scripts/script_host.h"
#include "scripts/script_recorder.h"
#include "scripts/script_services.h"

namespace bq {
namespace {

constexpr const char* kOpenFilter =
    "Brellquarnet scripts (*.sci)|*.sci|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

// The hourglass for as long as it lives.
struct BusyPointer {
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
};

// The first line of `text` (without its CR LF or LF) and the text after that line's end.
std::pair<std::string_view, std::string_view> FirstLineAndRest(std::string_view text) {
  const std::size_t end = text.find('\n');
  std::string_view first = text.substr(0, end);
  if (first.ends_with('\r')) first.remove_suffix(1);
  return {first, end == std::string_view::npos ? std::string_view() : text.substr(end + 1)};
}

void StartAddMode(const std::string& path) {
  ScriptState& s = programState().script;
  EnableButtons({36, 37}, false);
  EnableItems({"mnuRunScript", "mnuPauseScript", "mnuEditScript"}, false);
  EnableItems({"mnuStopScript"}, true);
  s.recordingScript = -1;
  s.playingScript = 0;
  EnableButtons({38, 39}, true);
  ToolbarState(39) = 1;
  scriptHost().applyToolbarStates();
  if (ScriptHost& host = scriptHost(); host.hasMainWindow()) {
    QMainWindow& main = host.window();
    programState().shell.savedMainCaption = main.windowTitle().toStdString();
    main.setWindowTitle(main.windowTitle() +
                        " -- adding to script: " + QString::fromStdString(path));
  }
}

// The buffer as a load found it, put back when an add-mode load is refused, so that the
// script loaded before still plays.
struct BufferBefore {
  ScriptLines lines;
  std::int32_t numLines, loadedLength;
  SavedScriptSize savedSize;
  bool inWindows1255;
  Flag full;
};

BufferBefore TakeBuffer(ScriptState& s) {
  return {std::move(s.scriptLines), s.numScriptLines,        s.loadedScriptLength,
          s.savedSize,              s.scriptInWindows1255, s.recordingFull};
}

void PutBack(ScriptState& s, BufferBefore&& before) {
  s.scriptLines = std::move(before.lines);
  s.numScriptLines = before.numLines;
  s.loadedScriptLength = before.loadedLength;
  s.savedSize = before.savedSize;
  s.scriptInWindows1255 = before.inWindows1255;
  s.recordingFull = before.full;
}

// A script that a recording cannot extend: saved again, with the lines that end a recording,
// it would pass the size limit. Says so, and what the user can do instead: shorten it with
// Edit Script where the editor takes the file (`text`), else in a text editor.
void RefuseAdding(std::string_view text) {
  const std::string reason = ErrorDescription(kErrPathFileAccess) +
                             ": too large to add to (saved again it would pass " +
                             FileSizeText(programState().script.maxScriptBytes) + ")";
  const std::string shorten = EditorTakesScript(text) ? "with Edit Script" : "in a text editor";
  messageBoxes().inform(
      FormatErrorMessage(kErrPathFileAccess, reason, "LoadScriptFile", Owner::Module, "RUF") +
          "\nThe script still opens and plays with Open Script. To add to it, make it "
          "shorter " + shorten + ", or record a new script.",
      kProgramTitle);
}

}  // namespace

std::int16_t LoadScriptFile(const std::string& path) {
  return LoadScript(path) == LoadOutcome::TryAgain ? -1 : 0;
}

LoadOutcome LoadScript(const std::string& path) {
  ScriptState& s = programState().script;
  try {
    const DecodedText file = ReadDecodedScript(path);
    const auto [signature, rest] = FirstLineAndRest(file.text);
    if (signature != kScriptSignature) {
      const auto answer = messageBoxes().ask(
          "The chosen file doesn't seem to have the appropriate format!\nTry again?",
          "BrellQuarnet", MessageBoxes::Buttons::YesNoCancel, MessageBoxes::Icon::Exclamation);
      return answer == MessageBoxes::Answer::Yes ? LoadOutcome::TryAgain : LoadOutcome::NotLoaded;
    }
    std::optional<BusyPointer> busy(std::in_place);
    ToolbarState(39) = 0;
    scriptHost().applyToolbarStates();
    std::optional<BufferBefore> before;
    if (s.addToScriptMode) before = TakeBuffer(s);
    ClearScriptBuffer();
    s.loadedScriptLength = 0;
    // Room for the whole script at once, so that it is not moved as it grows.
    const auto lineEnds = std::size_t(std::count(rest.begin(), rest.end(), '\n'));
    s.scriptLines.reserve(rest.size(), lineEnds + 1);
    ForEachFileLine(rest, [](std::string_view line) { AppendScriptLine(TrimmedView(line)); });
    s.scriptInWindows1255 = file.encoding == ScriptEncoding::Windows1255;
    if (s.addToScriptMode) {
      // Saved again with CR LF line ends, a script near the limit may no longer fit.
      if (!RoomForRecordingEnd()) {
        PutBack(s, std::move(*before));
        s.addToScriptMode = 0;
        busy.reset();  // the refusal waits for its OK under the normal pointer
        RefuseAdding(file.text);
        return LoadOutcome::NotLoaded;
      }
      StartAddMode(path);
    } else {
      s.loadedScriptLength = s.numScriptLines;
      EnableButtons({36}, true);
      EnableItems({"mnuRunScript"}, true);
    }
    s.scriptPath = path;
    return LoadOutcome::Loaded;
  } catch (const ProgramError& error) {
    s.addToScriptMode = 0;
    ReportError(error, "LoadScriptFile", Owner::Module, "RUF", kProgramTitle);
  }
  return LoadOutcome::NotLoaded;
}

bool RecordingEndedForLoad() {
  if (!programState().script.recordingScript) return true;
  if (messageBoxes().ask(kEndRecordingQuestion, "BrellQuarnet Scripts",
                         MessageBoxes::Buttons::YesNo, MessageBoxes::Icon::Question) !=
      MessageBoxes::Answer::Yes)
    return false;
  StopRecording();
  return true;
}

namespace {

// The open dialog until a file loads or the user gives up; giving up withdraws add mode.
void ChooseAndLoad() {
  for (;;) {
    const auto chosen = scriptFileDialogs().openFile(kOpenFilter, ProgramFile("*.sci").string());
    if (!chosen || chosen->empty()) break;
    UpdateRecentFiles(*chosen);
    const LoadOutcome outcome = LoadScript(*chosen);
    if (outcome == LoadOutcome::Loaded) return;
    if (outcome == LoadOutcome::NotLoaded) break;
  }
  programState().script.addToScriptMode = 0;
}

}  // namespace

void openScript() {
  if (!RecordingEndedForLoad()) return;
  ChooseAndLoad();
}

void addToScript() {
  if (RefusedDuringSearch(false)) return;  // adding to a script records
  if (!RecordingEndedForLoad()) return;
  programState().script.addToScriptMode = -1;
  ChooseAndLoad();
}

}  // namespace bq
