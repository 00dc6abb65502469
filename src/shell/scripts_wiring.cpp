#include "shell/scripts_wiring.h"

#include <QPointer>
#include <QStatusBar>
#include <functional>
#include <string>

#include "common/program_state.h"
#include "common/script_buffer.h"
#include "platform/guarded.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "scripts/demo_editor_window.h"
#include "scripts/demo_menu.h"
#include "scripts/recent_files.h"
#include "scripts/script_comment_window.h"
#include "scripts/script_edit_command.h"
#include "scripts/script_loader.h"
#include "scripts/script_host.h"
#include "scripts/script_player.h"
#include "scripts/script_recorder.h"
#include "scripts/script_services.h"
#include "search/search_controller.h"
#include "shell/main_window.h"
#include "shell/main_window_script_host.h"
#include "shell/search_wiring.h"
#include "shell/settings_hooks.h"
#include "shell/tool_window.h"

namespace bq {
namespace {

constexpr int kStatusNoteMs = 10000;  // how long a note stays in the status line

// Makes the player the clock's script link of the main window in force and connects its
// comment lists, once per main window.
void attachToMainWindow() {
  static QPointer<MainWindow> attached;
  MainWindow* main = mainWindow();
  if (!main || attached == main) return;
  attached = main;
  ScriptPlayer& player = scriptPlayer();
  main->programClock().setScriptLink(&player);
  for (int list : {1, 2})
    QObject::connect(main->list(list), &CommentList::doubleClicked, &player,
                     [&player, list] { player.commentListDoubleClicked(list); });
}

// A passing note at the foot of the main window. Its line takes room only while it shows a
// note, so that the sky panes have their height back once the note has gone; an empty text
// takes the note away.
void ShowStatusNote(const std::string& text) {
  MainWindow* main = mainWindow();
  if (!main) return;
  static constexpr const char* kNoteLineName = "statusNoteLine";
  QStatusBar* line = main->findChild<QStatusBar*>(kNoteLineName);
  if (!line) {
    if (text.empty()) return;
    line = main->statusBar();
    line->setObjectName(kNoteLineName);
    QObject::connect(line, &QStatusBar::messageChanged, line,
                     [line](const QString& note) { line->setVisible(!note.isEmpty()); });
  }
  if (text.empty())
    line->clearMessage();
  else
    line->showMessage(QString::fromStdString(text), kStatusNoteMs);
}

// The handler, with the player attached first and any failure reported under its name.
WindowRegistry::Command Attached(const std::string& name, std::function<void()> handler) {
  return [name, handler] {
    attachToMainWindow();
    RunGuarded(name, handler);
  };
}

void ToggleScroll(bool yesClicked) {
  MainWindow* main = mainWindow();
  if (!main) return;
  const bool yesWasChecked = main->isItemChecked("mnuScrollYes");
  const bool noWasChecked = main->isItemChecked("mnuScrollNo");
  // "Yes" flips itself; "No" flips itself; the other item always shows the opposite.
  const bool yes = yesClicked ? !yesWasChecked : noWasChecked;
  main->menuItem("mnuScrollYes")->setChecked(yes);
  main->menuItem("mnuScrollNo")->setChecked(!yes);
  programState().prefs.scrolling = yes ? 1 : 0;
}

// Import / Edit: the demonstration list editor, loaded when needed, shown without waiting.
void ShowDemoEditor() {
  ShowWindow("brellAddDemosfm");
}

}  // namespace

void WireScripts() {
  setScriptHost(&mainWindowScriptHost());
  SetRecordingFullHandler(EndFullRecordingSoon);
  scriptPlayer().reset();
  recentFiles().reset();
  demoMenu().reset();
  settingsHooks().recordDisplay = RecordDisplay;
  scriptWindowServices().showStatusText = ShowStatusNote;
  scriptWindowServices().playDemonstration = [](const std::string& captionTail) {
    scriptPlayer().runScript(captionTail);
  };
  scriptWindowServices().searchRunning = [] { return searchController().searchBusy(); };

  WindowRegistry& registry = windowRegistry();
  ScriptPlayer& player = scriptPlayer();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"mnuPlayScripts", [&player] { player.mnuPlayScripts(); }},
      {"mnuPauseScripts", [&player] { player.mnuPauseScripts(); }},
      {"mnuStopScripts", [&player] { player.mnuStopScripts(); }},
      {"mnuRecordScripts", mnuRecordScripts},
      {"mnuRunScript_Click", [&player] { player.runScript(); }},
      {"mnuPauseScript_Click", [&player] { player.mnuPauseScripts(); }},
      {"mnuStopScript_Click", [&player] { player.mnuStopScripts(); }},
      {"mnuRecordScript_Click", mnuRecordScripts},
      {"mnuScrollYes_Click", [] { ToggleScroll(true); }},
      {"mnuScrollNo_Click", [] { ToggleScroll(false); }},
      {"mnuOpen_Click", openScript},
      {"mnuAddtoScript_Click", addToScript},
      {"mnuEditScript_Click", editScript},
      {"mnuAddDemo_Click", ShowDemoEditor},
  };
  for (const auto& [name, handler] : commands) registry.addCommand(name, Attached(name, handler));
  registry.addWindow("brellAddDemosfm",
                     ToolWindow([] { return new DemoEditorWindow(mainWindow()); }));
  registry.addWindow("brellScriptCommentfm",
                     ToolWindow([] { return new ScriptCommentWindow(mainWindow()); }));
  registry.addMenuBuilder("LoadRecentFiles", [](QMenu& fileMenu) {
    attachToMainWindow();
    recentFiles().LoadRecentFiles(fileMenu);
  });
  registry.addMenuBuilder("MakeDemoMenu", [](QMenu& demosMenu) {
    attachToMainWindow();
    demoMenu().MakeDemoMenu(demosMenu);
  });
}

}  // namespace bq
