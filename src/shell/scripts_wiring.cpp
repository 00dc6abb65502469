#include "shell/scripts_wiring.h"

#include <QListWidget>
#include <QPointer>
#include <functional>
#include <string>

#include "common/module1.h"
#include "scripts/recent_files.h"
#include "scripts/script_comment_window.h"
#include "scripts/script_edit_command.h"
#include "scripts/script_loader.h"
#include "scripts/script_player.h"
#include "scripts/script_recorder.h"
#include "shell/guarded.h"
#include "shell/main_window.h"
#include "shell/settings_hooks.h"
#include "shell/tool_window.h"
#include "shell/window_registry.h"

namespace bq {
namespace {

// Makes the player the clock's script link of the main window in force and connects its
// comment lists, once per main window.
void AttachToMainForm() {
  static QPointer<BrellQuarnetfm> attached;
  BrellQuarnetfm* main = MainForm();
  if (!main || attached == main) return;
  attached = main;
  ScriptPlayer& player = scriptPlayer();
  main->programClock().setScriptLink(&player);
  for (int list : {1, 2})
    QObject::connect(main->list(list), &QListWidget::itemDoubleClicked, &player,
                     [&player, list] { player.List_DblClick(list); });
}

// The handler, with the player attached first and any failure reported under its name.
WindowRegistry::Command Attached(const std::string& name, std::function<void()> handler) {
  return [name, handler] {
    AttachToMainForm();
    RunGuarded(name, handler);
  };
}

void ToggleScroll(bool yesClicked) {
  BrellQuarnetfm* main = MainForm();
  if (!main) return;
  const bool yesWasChecked = main->isItemChecked("mnuScrollYes");
  const bool noWasChecked = main->isItemChecked("mnuScrollNo");
  // "Yes" flips itself; "No" flips itself; the other item always shows the opposite.
  const bool yes = yesClicked ? !yesWasChecked : noWasChecked;
  main->menuItem("mnuScrollYes")->setChecked(yes);
  main->menuItem("mnuScrollNo")->setChecked(!yes);
  module1().prefs.scrolling = yes ? 1 : 0;
}

}  // namespace

void WireScripts() {
  scriptPlayer().reset();
  recentFiles().reset();
  settingsHooks().recordDisplay = RecordDisplay;

  WindowRegistry& registry = windowRegistry();
  ScriptPlayer& player = scriptPlayer();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"mnuPlayScripts", [&player] { player.mnuPlayScripts(); }},
      {"mnuPauseScripts", [&player] { player.mnuPauseScripts(); }},
      {"mnuStopScripts", [&player] { player.mnuStopScripts(); }},
      {"mnuRecordScripts", mnuRecordScripts},
      {"mnuRunScript_Click", [&player] { player.mnuRunScript_Click(); }},
      {"mnuPauseScript_Click", [&player] { player.mnuPauseScripts(); }},
      {"mnuStopScript_Click", [&player] { player.mnuStopScripts(); }},
      {"mnuRecordScript_Click", mnuRecordScripts},
      {"mnuScrollYes_Click", [] { ToggleScroll(true); }},
      {"mnuScrollNo_Click", [] { ToggleScroll(false); }},
      {"mnuOpen_Click", mnuOpen_Click},
      {"mnuAddtoScript_Click", mnuAddtoScript_Click},
      {"mnuEditScript_Click", mnuEditScript_Click},
  };
  for (const auto& [name, handler] : commands) registry.addCommand(name, Attached(name, handler));
  registry.addWindow("brellScriptCommentfm",
                     ToolWindow([] { return new BrellScriptCommentfm(MainForm()); }));
  registry.addMenuBuilder("LoadRecentFiles", [](QMenu& fileMenu) {
    AttachToMainForm();
    recentFiles().LoadRecentFiles(fileMenu);
  });
}

}  // namespace bq
