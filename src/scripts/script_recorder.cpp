/*
 * Starts and ends script recordings. mnuRecordScripts asks twice, then BeginRecording presses the
 * toolbar and menu controls for recording, empties the buffer and records the opening snapshot
 * through the recorders. StopRecording appends the recording end, restores the controls and, when
 * toolbar button 39 still shows pressed, OfferToSave writes the recorded lines to a chosen file.
 * EndFullRecordingSoon moves the end of a full recording to the next turn of the event loop. The
 * shared state is programState().script, whose recordingScript flag the recorders check before
 * they append.
 */
#include "scripts/script_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QTimer>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "common/regular_file_reader.h"
#include "common/script_buffer.h"
#include "common/script_recorders.h"
#include "common/text_numbers.h"
#include "platform/guarded.h"
#include "scripts/script_controls.h"
#include "scripts/script_file.h"
#include "scripts/script_host.h"
#include "scripts/script_player.h"
#include "scripts/script_services.h"

namespace bq {
namespace {

constexpr const char* kSaveFilter =
    "Script file (*.sci)|*.sci|Text Files (*.txt)|*.txt|All files (*.*)|*.*";

// Only Yes counts: No, Cancel and a closed box all return false.
bool AskedYes(const std::string& text, const std::string& title,
              MessageBoxes::Icon icon = MessageBoxes::Icon::Question) {
  return messageBoxes().ask(text, title, MessageBoxes::Buttons::YesNoCancel, icon) ==
         MessageBoxes::Answer::Yes;
}

void BeginRecording() {
  ProgramState& m = programState();
  // Button 39 is set pressed and 36 and 37 released before applyToolbarStates draws them;
  // StopRecording later reads 39 to decide whether to offer a save.
  ToolbarState(39) = 1;
  ToolbarState(37) = 0;
  ToolbarState(36) = 0;
  scriptHost().applyToolbarStates();
  EnableButtons({38}, true);
  EnableButtons({36, 37}, false);
  EnableItems({"mnuRunScript", "mnuPauseScript", "mnuEditScript"}, false);
  EnableItems({"mnuStopScript"}, true);

  ClearScriptBuffer();
  // Set before the snapshot, which the recorders append as they append any other block.
  m.script.recordingScript = -1;
  // The snapshot opens with the date and time as displayed, so playback starts from the same
  // instant.
  RecordScriptLines({"[Begin Script]", m.instant.displayedDate, m.instant.displayedTime});
  RecordTimeLapse();
  RecordDisplay();
  RecordView();
  RecordLocations();
  // The orrery is recorded only while its window is open, as a Load of its tilt and rotation.
  if (m.windows.orreryWindowOpen)
    RecordScriptLines({"[Toolbar]", "Orrery", "Load", ShortNumber(m.orrery.orreryTilt),
                       ShortNumber(m.orrery.orreryRotation)});
  ScriptHost& host = scriptHost();
  host.recordWindowState();
  // When a main window exists and checkScreenResolution returns false, the recording ends by
  // exiting the program.
  if (host.hasMainWindow() && !host.checkScreenResolution()) host.exitProgram();
}

// The save dialog until a file is chosen and may be written; empty on Cancel.
std::string ChooseSaveFile(std::string startName) {
  // Cancel or an empty path returns empty. An existing file is returned only after a Yes to
  // writing over it; otherwise the dialog opens again on the program folder's *.sci pattern, not
  // on the refused name.
  for (;;) {
    const auto chosen = scriptFileDialogs().saveFile(kSaveFilter, startName);
    if (!chosen || chosen->empty()) return {};
    if (!FileExists(*chosen) || AskedYes("Write over existing file?", "Brell Quarnet"))
      return *chosen;
    startName = ProgramFile("*.sci").string();
  }
}

void EndAddMode() {
  ScriptState& script = programState().script;
  // Nothing outside add mode. The saved caption is put back only when a main window exists.
  if (!script.addToScriptMode) return;
  script.addToScriptMode = 0;
  if (ScriptHost& host = scriptHost(); host.hasMainWindow())
    host.window().setWindowTitle(QString::fromStdString(programState().shell.savedMainCaption));
}

void OfferToSave() {
  ScriptState& script = programState().script;
  // Read before EndAddMode clears it: in add mode the save dialog starts at the script's own path.
  const bool addMode = script.addToScriptMode != 0;
  // Saved in the encoding its size was counted in.
  const bool hebrewCodePage = RecordingSavedInWindows1255();
  EndAddMode();
  if (!AskedYes("Save the script?", "BrellQuarnet")) return;
  const std::string path =
      ChooseSaveFile(addMode ? script.scriptPath : ProgramFile("*.sci").string());
  if (path.empty()) return;
  // Only the first numScriptLines entries are written, not the whole scriptLines vector.
  WriteScriptFile(path,
                  {script.scriptLines.begin(), script.scriptLines.begin() + script.numScriptLines},
                  hebrewCodePage ? ScriptEncoding::Windows1255 : ScriptEncoding::Utf8);
}

// A full recording ends with a message (which tells of a comment that did not fit, since its
// window has gone), then as any other (with the offer to save it).
void EndFullRecording(bool commentLost) {
  const ScriptState& script = programState().script;
  // A recording stopped before this deferred call ran, or one that is not full, gets no message
  // and no second stop.
  if (!script.recordingScript || !script.recordingFull) return;
  messageBoxes().inform(
      "The script has reached " + FileSizeText(script.maxScriptBytes) +
          ", the largest script file that can be opened.\n"
          "The recording ends here; what was recorded up to now is kept." +
          (commentLost ? "\nThe comment just saved did not fit and was not recorded." : ""),
      "BrellQuarnet Scripts", MessageBoxes::Icon::Information);
  // StopRecording then makes the offer to save when button 39 shows pressed.
  StopRecording();
}

}  // namespace

void EndFullRecordingSoon(const std::vector<std::string>& notRecorded) {
  // An empty `notRecorded` counts as no lost comment; only a block whose first line is
  // "[Comments]" does.
  const bool commentLost = !notRecorded.empty() && notRecorded.front() == "[Comments]";
  // A zero-delay single shot runs after the current handler returns, so the recording is not ended
  // from inside the recorder that found it full.
  QTimer::singleShot(0, qApp, [commentLost] {
    RunGuarded("mnuStopScripts", [commentLost] { EndFullRecording(commentLost); });
  });
}

void RecordDisplay() {
  const Preferences& p = programState().prefs;
  ScriptHost& host = scriptHost();
  // Nineteen values follow the tag: the zoom, seven flags, the recent-files count, five settings,
  // the daylight flag and four visibility settings.
  std::vector<std::string> lines{
      "[Display]",
      host.hasMainWindow() ? host.zoomBox().currentText().toStdString() : p.defaultZoom};
  for (const std::int16_t value : {p.splitScreen, p.place1Grids, p.place2Grids, p.orbitLines,
                                   p.place1Hud, p.place2Hud, p.synodicChazal})
    lines.push_back(ShortNumber(value));
  // Only the leading number of recentFiles is recorded.
  lines.push_back(ShortNumber(LeadingNumber(p.recentFiles)));
  lines.push_back(ShortNumber(p.autoRun));
  lines.push_back(ShortNumber(p.moladDisplay));
  lines.push_back(ShortNumber(p.meridian));
  lines.push_back(ShortNumber(p.oblateness));
  lines.push_back(ShortNumber(p.calcMethod));
  lines.push_back(p.dstFlag ? "True" : "False");
  for (const std::int16_t value :
       {p.refractionMethod, p.mazzolosVisibility, p.mazzolosVisibilityInDay, p.hebrewMazzolos})
    lines.push_back(ShortNumber(value));
  RecordScriptLines(std::move(lines));
}

void mnuRecordScripts() {
  // `false` makes the refusal message speak of recording.
  if (RefusedDuringSearch(false)) return;
  if (!AskedYes("Do you wish to record a script?", "BrellQuarnet")) return;
  const std::string intro =
      "All program actions other than searches can be recorded.\r\n\r\n"
      "If you want to add comments during any step of the program, \r\n"
      "then press the pause (the motion) button.  You will be prompted to add a comment.\r\n\r\n"
      "To stop recording, press the stop (recording) button.\r\n\r\n"
      "Begin recording?\r\n";
  if (!AskedYes(intro, "BrellQuarnet Scripts", MessageBoxes::Icon::Information)) return;
  // On failure a playing script is ended through mnuStopScripts; otherwise the recording flag is
  // cleared and the script controls are reset.
  try {
    BeginRecording();
  } catch (const ProgramError& error) {
    ReportError(error, "mnuRecordScripts", Owner::Form, "BrellQuarnetfm");
    if (programState().script.playingScript) {
      mnuStopScripts();
      return;
    }
    programState().script.recordingScript = 0;
    ResetScriptControls();
  }
}

void StopRecording() {
  ScriptState& script = programState().script;
  EnableItems({"mnuRecordScript"}, true);
  AppendRecordingEnd();
  script.recordingScript = 0;
  // Save takes precedence: played is true only when button 39 is not pressed and 36 is, and each
  // pressed button is released.
  const bool save = ToolbarState(39) == 1;
  const bool played = !save && ToolbarState(36) == 1;
  if (save) ToolbarState(39) = 0;
  if (played) ToolbarState(36) = 0;
  scriptHost().applyToolbarStates();
  EnableButtons({37, 38}, false);
  EnableItems({"mnuPauseScript", "mnuStopScript"}, false);
  EnableItems({"mnuEditScript"}, true);
  // After a played script, add mode ends and playback is marked off; no save is offered.
  if (played) {
    EndAddMode();
    script.playingScript = 0;
    EnableButtons({37}, false);
    return;
  }
  if (!save) return;
  try {
    OfferToSave();
  } catch (const ProgramError& error) {
    script.addToScriptMode = 0;
    ReportError(error, "mnuStopScripts", Owner::Form, "BrellQuarnetfm");
  }
}

}  // namespace bq
