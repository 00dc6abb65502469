#pragma once
// The wired program with answered script file dialogs, a voice that notes what it says, and
// helpers to write script files and wait for playback.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scripts/script_services.h"
#include "shell/wired_program_fixture.h"

namespace bq::test {

struct AnsweredDialogs : ScriptFileDialogs {
  std::deque<std::optional<std::string>> answers;  // nothing: Cancel
  std::vector<std::string> startNames;
  std::optional<std::string> next(const std::string& startName) {
    startNames.push_back(startName);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> openFile(const std::string&, const std::string& start) override {
    return next(start);
  }
  std::optional<std::string> saveFile(const std::string&, const std::string& start) override {
    return next(start);
  }
};

struct NotingVoice : CommentVoice {
  std::vector<std::string> spoken;
  void speak(const std::string& text, std::function<void(bool)> done) override {
    spoken.push_back(text);
    done(true);
  }
};

class ScriptsTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    previousDialogs = setScriptFileDialogs(dialogs);
    previousVoice = setCommentVoice(voice);
  }
  void TearDown() override {
    programState().script.playingScript = 0;
    setScriptFileDialogs(previousDialogs);
    setCommentVoice(previousVoice);
    WiredProgramTest::TearDown();
  }

  // Comments scrolled and read aloud (on) or waiting for a double-click (off), as the
  // demonstration menu's item sets it.
  void UseScrolling(bool on) {
    if (window->isItemChecked("mnuScrollYes") != on) Run("mnuScrollYes_Click");
    ASSERT_EQ(window->isItemChecked("mnuScrollYes"), on);
    ASSERT_EQ(window->isItemChecked("mnuScrollNo"), !on);
  }

  // Starts the program with its shipped files, comments waiting for a double-click.
  void StartWithCommentsWaiting() {
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
    UseScrolling(false);
  }

  // A file in the temporary program folder.
  std::string PathOf(const std::string& name) const {
    return (programFolder.path() / name).string();
  }
  // Writes `lines` joined by CR LF (with a final one) into `name`; returns its path.
  std::string WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = PathOf(name);
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : lines) file.write(QByteArray::fromStdString(line + "\r\n"));
    return path;
  }
  static std::string ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }
  // Runs the event loop until `done` holds or `ms` milliseconds have passed.
  static bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
  }
  // Which of Scripts > Run, Pause and Stop are enabled, as "Run Pause Stop" with "-" for one
  // that is not; each is checked against its toolbar button (play, pause, stop).
  std::string ScriptItems() const {
    const char* const items[] = {"mnuRunScript", "mnuPauseScript", "mnuStopScript"};
    const char* const names[] = {"Run", "Pause", "Stop"};
    std::string shown;
    for (int i = 0; i < 3; ++i) {
      const bool enabled = window->menuItem(items[i])->isEnabled();
      EXPECT_EQ(enabled, window->toolbarButton(36 + i)->isEnabled()) << items[i];
      shown += std::string(i ? " " : "") + (enabled ? names[i] : "-");
    }
    return shown;
  }
  // Runs a command of the registry as the menus and the toolbar do.
  static void Run(const std::string& command) { ASSERT_TRUE(windowRegistry().run(command)); }

  std::shared_ptr<AnsweredDialogs> dialogs = std::make_shared<AnsweredDialogs>();
  std::shared_ptr<NotingVoice> voice = std::make_shared<NotingVoice>();
  std::shared_ptr<ScriptFileDialogs> previousDialogs;
  std::shared_ptr<CommentVoice> previousVoice;
};

}  // namespace bq::test
