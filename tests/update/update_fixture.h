#pragma once
// The update service over fresh shared state, a temporary settings store and program folder,
// collected message boxes, a local HTTP server named as the update server, and a desktop that
// only records what it is asked to open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/program_state.h"
#include "local_http_server.h"
#include "opened_urls.h"
#include "platform/settings_store.h"
#include "platform/window_registry.h"
#include "shell/shell_hooks.h"
#include "shell/splash_window.h"
#include "shell/update_wiring.h"
#include "support/collecting_message_boxes.h"
#include "support/qt_application.h"
#include "support/temp_program_folder.h"
#include "support/temp_settings_folder.h"
#include "update/run_update_check.h"
#include "update/update_server.h"
#include "update/version_check.h"

namespace bq::test {

// Runs the event loop until `done` holds, at most `ms` milliseconds; whether it holds.
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QTest::qWait(5);
  return done();
}

inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The version the tests offer as newer: the example of a later version than the program's.
inline const QByteArray kNewerVersion = "7.5.7";

// Made first: the server's socket needs the application's event loop from its start.
struct WithQtApplication {
  WithQtApplication() { EnsureQtApplication(); }
};

class UpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    shellHooks() = ShellHooks{};
    windowRegistry().clear();
    WireUpdateService();
    UseServer(server.base());
    ASSERT_TRUE(IsNewerVersion(*ParseVersionText(kNewerVersion.toStdString()), OwnVersion()));
  }
  void TearDown() override {
    UnloadSplash();
    windowRegistry().clear();
    shellHooks() = ShellHooks{};
    QApplication::processEvents();
  }

  static void UseServer(const QString& base) {
    SaveSetting(kProjectSettings, "Config", "Update server", base.toStdString());
  }
  // The check as start-up runs it; returns when the update service is over.
  void RunCheck() {
    RunUpdateCheck(nullptr, [this] { ++programEnds; });
  }
  // The files in the program folder, by name.
  std::vector<std::string> ProgramFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  WithQtApplication application;
  TempSettingsFolder settings;
  TempProgramFolder programFolder;
  ScopedMessageCollector messages;
  LocalHttpServer server;
  OpenedUrls desktop;
  int programEnds = 0;
};

}  // namespace bq::test
