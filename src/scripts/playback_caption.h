#pragma once
// The main window's caption while a script plays.
#include <string>

class QWidget;

namespace bq {

// Keeps the caption of `main` for the end of playback to put back and shows it followed by
// `tail`; an empty tail leaves the caption as it is. A start while a playback is under way
// (Scripts > Run while it is paused) keeps what its beginning kept, so that the end still
// puts back the caption from before playback and the tail shows once.
void ShowPlaybackCaption(QWidget& main, const std::string& tail);

}  // namespace bq
