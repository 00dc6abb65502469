#pragma once
// A fresh main window over fresh shared state, a temporary program folder, settings folder and
// runtime folder, collected message boxes, and stand-in tool windows registered by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "platform/settings_store.h"
#include "platform/window_registry.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"

namespace bq::test {

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "tests_shell";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

// A tool window that loads on first use and unloads when asked, keeping count of both and
// keeping its window flag (when it has one) as the real windows do.
struct FakeWindow {
  QPointer<QWidget> widget;
  int loads = 0, unloads = 0;
  std::int16_t* flag = nullptr;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    programState() = ProgramState{};
    shellHooks() = ShellHooks{};
    windowRegistry().clear();
    ASSERT_TRUE(settingsDir.isValid() && runtimeDir.isValid());
    SetSettingsFolder(settingsDir.path().toStdString());
    MakeMainWindow();
  }

  // A new main window in the test's folders, not yet loaded.
  void MakeMainWindow() {
    window = std::make_unique<MainWindow>();
    window->setRuntimeFolder(runtimeDir.path());
    window->setSplashWait(0);
    window->setEndProgram([this] { ++programEnds; });
    window->setStallEnd([this] { ++stallEnds; });
  }

  void TearDown() override {
    window.reset();
    for (auto& [name, fake] : fakes)
      if (fake->widget) delete fake->widget.data();
    windowRegistry().clear();
    shellHooks() = ShellHooks{};
    SetSettingsFolder({});
    QApplication::processEvents();
  }

  // Registers a stand-in for the window `name`; `flag` is set to -1 while it is loaded.
  FakeWindow& Register(const std::string& name, std::int16_t* flag = nullptr) {
    auto fake = std::make_shared<FakeWindow>();
    fake->flag = flag;
    fakes[name] = fake;
    windowRegistry().addWindow(
        name, {[fake, name]() -> QWidget* {
                 if (!fake->widget) {
                   fake->widget = new QWidget;
                   fake->widget->setObjectName(QString::fromStdString(name));
                   ++fake->loads;
                   if (fake->flag) *fake->flag = -1;
                 }
                 return fake->widget;
               },
               [this, fake, name] {
                 if (!fake->widget) return;
                 unloaded.push_back(name);
                 delete fake->widget.data();
                 ++fake->unloads;
                 if (fake->flag) *fake->flag = 0;
               }});
    return *fake;
  }

  // Runs start-up; the offscreen screen is below the minimum size, so its question is
  // answered No first.
  bool StartProgram() {
    messages->answers.push_back(MessageBoxes::Answer::No);
    return window->load();
  }

  TempProgramFolder programFolder;
  QTemporaryDir settingsDir, runtimeDir;
  ScopedMessageCollector messages;
  std::unique_ptr<MainWindow> window;
  std::map<std::string, std::shared_ptr<FakeWindow>> fakes;
  std::vector<std::string> unloaded;  // stand-in windows in the order they were unloaded
  int programEnds = 0, stallEnds = 0;
};

// The lines recorded in the script buffer so far.
inline std::vector<std::string> RecordedLines() {
  const ScriptState& script = programState().script;
  return {script.scriptLines.begin(), script.scriptLines.begin() + script.numScriptLines};
}

}  // namespace bq::test
