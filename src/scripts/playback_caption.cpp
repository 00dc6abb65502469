#include "scripts/playback_caption.h"

#include <QWidget>

#include "common/program_state.h"

namespace bq {

void ShowPlaybackCaption(QWidget& main, const std::string& tail) {
  std::string& kept = programState().shell.savedMainCaption;
  // Kept even when no tail is added (Scripts > Run): the end of playback puts the kept caption
  // back, and one never kept (Run after a fresh start) would leave the window without one.
  if (!programState().script.playingScript) kept = main.windowTitle().toStdString();
  if (!tail.empty()) main.setWindowTitle(QString::fromStdString(kept + tail));
}

}  // namespace bq
