#pragma once
// The wired program, started, for the GUI benchmarks: a temporary program folder and
// settings, message boxes collected, the small offscreen screen accepted.
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/program_state.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"
#include "shell/program_wiring.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"

namespace bq::bench {

class WiredBenchProgram {
 public:
  using Preparation = std::function<void(const std::filesystem::path&)>;
  // `prepare` gets the settings folder before the start, to leave there what a start finds.
  explicit WiredBenchProgram(const Preparation& prepare = {}) {
    programState() = ProgramState{};
    SetSettingsFolder(settings_.path().toStdString());
    if (prepare) prepare(settings_.path().toStdString());
    window_ = std::make_unique<MainWindow>();
    window_->setRuntimeFolder(runtime_.path());
    window_->setSplashWait(0);
    window_->setEndProgram([] {});
    window_->setStallEnd([] {});
    WireProgram();
    messages_->answers.push_back(MessageBoxes::Answer::No);  // the small offscreen screen
    window_->load();
  }
  ~WiredBenchProgram() {
    window_.reset();
    SetSettingsFolder({});
  }
  WiredBenchProgram(const WiredBenchProgram&) = delete;
  WiredBenchProgram& operator=(const WiredBenchProgram&) = delete;

  MainWindow& window() { return *window_; }
  test::CollectingMessageBoxes& messages() { return *messages_; }

 private:
  test::TempProgramFolder folder_;
  QTemporaryDir settings_, runtime_;
  test::ScopedMessageCollector messages_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace bq::bench
