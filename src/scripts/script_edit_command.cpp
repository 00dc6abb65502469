#include "scripts/script_edit_command.h"

#include <QObject>
#include <string>

#include "common/errors.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "scripts/recent_files.h"
#include "scripts/script_comment_window.h"
#include "scripts/script_loader.h"
#include "scripts/script_services.h"

namespace bq {
namespace {

constexpr const char* kOpenFilter =
    "Brellquarnet scripts (*.sci)|*.sci|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

void OpenEditor(const std::string& path);

// After the editor on `path` has closed: when it saved the file, offers to reload it, and
// offers to edit again a file the loader did not take as a script; then stops the time lapse.
void AfterEditing(const std::string& path) {
  if (programState().script.scriptEditorSaved == 0) return;
  using Answer = MessageBoxes::Answer;
  using Buttons = MessageBoxes::Buttons;
  if (messageBoxes().ask("Do you want to reload the edited script?", kProgramName,
                         Buttons::YesNoCancel, MessageBoxes::Icon::Question) != Answer::Yes)
    return;
  UpdateRecentFiles(path);
  if (LoadScriptFile(path) == -1 &&
      messageBoxes().ask("Edited file has wrong format!  It is probably corrupted!\n"
                         "Do you want to reedit it?",
                         kProgramName, Buttons::YesNoCancel,
                         MessageBoxes::Icon::Exclamation) == Answer::Yes) {
    OpenEditor(path);
    return;
  }
  windowRegistry().run("stopfm_Click");
}

// Shows the editor on `path`; AfterEditing runs once the window has gone.
void OpenEditor(const std::string& path) {
  auto* editor = qobject_cast<ScriptCommentWindow*>(ShowWindow("brellScriptCommentfm"));
  if (!editor || !editor->loadFile(path)) return;
  QObject::connect(editor, &QObject::destroyed, [path] {
    try {
      AfterEditing(path);
    } catch (...) {
      // Failures after the dialog end the command without a message (and never leave the
      // handler).
    }
  });
}

}  // namespace

void editScript() {
  const auto chosen = scriptFileDialogs().openFile(kOpenFilter, ProgramFile("*.sci").string());
  if (!chosen || chosen->empty()) return;
  OpenEditor(*chosen);
}

}  // namespace bq
