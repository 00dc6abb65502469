#pragma once
// What the script commands ask of the desktop: the open and save dialogs for script files and
// the voice that reads comments aloud. The program installs the Qt dialogs; tests install
// their own answers.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_dialogs.h"

namespace bq {

using ScriptFileDialogs = FileDialogs;

// The program's script file dialogs (QFileDialog unless replaced).
ScriptFileDialogs& scriptFileDialogs();
// Installs a replacement and returns the previous one (nullptr restores the Qt dialogs).
std::shared_ptr<ScriptFileDialogs> setScriptFileDialogs(std::shared_ptr<ScriptFileDialogs> dialogs);

// Reads comment lines aloud.
class CommentVoice {
 public:
  virtual ~CommentVoice() = default;
  // Speaks `text` and calls `done` when it has been said (true) or the speech engine reported
  // an error (false). Raises ProgramError when no speech synthesis or voice is available.
  virtual void speak(const std::string& text, std::function<void(bool said)> done) = 0;
  // Lets go of the synthesis at the end of a comment block; the next line creates it again.
  virtual void release() {}
};

// The program's voice: the system's speech synthesis with the first voice it lists.
CommentVoice& commentVoice();
std::shared_ptr<CommentVoice> setCommentVoice(std::shared_ptr<CommentVoice> voice);

// What the scripts show in the main window beyond its controls; the program fills it when it
// wires the scripts, and an empty hook is skipped.
struct ScriptWindowServices {
  // A passing note in the status line; an empty text takes the note away.
  std::function<void(const std::string& text)> showStatusText;
  // Locks the main window as Scripts > Run does, adds `captionTail` to its caption (the end of
  // playback puts the caption back) and plays the loaded script from its first line.
  std::function<void(const std::string& captionTail)> playDemonstration;
  // Whether a search step or the search's candidates' build runs.
  std::function<bool()> searchRunning;
};
ScriptWindowServices& scriptWindowServices();

// A script neither records nor plays beside a search: true, after saying so, while a search
// runs. `playing`: the refused start is a playback, else a recording.
bool RefusedDuringSearch(bool playing);

}  // namespace bq
