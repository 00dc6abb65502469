#pragma once
// The script player: plays the loaded script in the main window, one line per turn of the
// event loop, by calling the handlers that the recorded actions called. "[Timer]" entries are
// handed to the clock tick; comment blocks are shown in comment list 1 or 2 (and read aloud when
// the user wishes). Waits (for the clock, a comment, the world map) are states of the player,
// left when their event comes, so nothing ever runs a nested event loop.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

#include "scripts/script_clock_link.h"

namespace bq {

class CommentList;

// How long a comment line stays highlighted when no voice can read it aloud: the time it
// takes to read it at `charactersPerSecond`, and never less than `minimumMs`.
struct ReadingPace {
  double charactersPerSecond = 15;
  int minimumMs = 1500;
};
int ReadingTimeMs(int characters, const ReadingPace& pace);

class ScriptPlayer : public QObject, public ScriptClockLink {
 public:
  ScriptPlayer();

  // The pace of comments read in silence (tests shorten it).
  void setReadingPace(const ReadingPace& pace) { readingPace_ = pace; }

  // Starts or continues playback from the line after numScriptLines.
  void mnuPlayScripts();
  // Pauses or resumes a playing script; nothing when none plays.
  void mnuPauseScripts();
  // Ends playback (controls, window state, caption, preferences and display come back), or a
  // recording (StopRecording); nothing when neither.
  void mnuStopScripts();
  // Scripts > Run: stops a playing script, else locks the main window's other controls and
  // plays the loaded script from its first line, with `captionTail` added to the caption.
  void runScript(const std::string& captionTail = {});
  // A double-click on comment list 1 or 2: hides it and ends a comment that waits for it.
  void commentListDoubleClicked(int list);

  // Forgets any playback in progress (a fresh program state).
  void reset();

  // The script error message for line numScriptLines (see ScriptErrorText); none for a
  // negative line number.
  static void ShowScriptError();

  // A failure in a handler that cannot stop the script itself (ending playback would close
  // the window it is drawing): the script error message for the line being played, then the
  // end of playback, at the player's next turn. Nothing when no script plays.
  void failSoon();

  // ScriptClockLink.
  std::optional<TimerEntry> takeTimerEntry() override;
  void failPlayback() override;
  void clockPausedByUser() override;
  void recordComments(std::function<void()> closed) override;

 private:
  enum class Wait { None, Clock, Map, CommentReading, CommentShown };

  void scheduleStep(int milliseconds);
  void step();
  void ParseScript();
  void toolbarWord(const std::string& word);
  void orreryWord();
  void windowState(const std::string& state);
  void timerEntry();
  void comments();
  void readCommentItem();
  void commentItemSpoken();
  void speechFailed();
  void readSilently();
  bool failedMeanwhile();
  void endCommentBlock();
  void stopPlayback();
  void fail();

  QTimer stepTimer_;     // the next turn of the playing loop
  QTimer commentTimer_;  // the 0.1 s between spoken comment lines
  Wait wait_ = Wait::None;
  QElapsedTimer mapWait_;
  CommentList* commentList_ = nullptr;
  int commentItem_ = 0;
  bool speechFailureShown_ = false;
  bool silentReading_ = false;      // no voice for this comment block
  ReadingPace readingPace_;
  bool failPending_ = false;        // failSoon was called
  std::int32_t failLine_ = 0;       // the line being played then
};

inline constexpr const char* kSpeechUnavailable =
    "Speech is unavailable: comments are shown but not read aloud.";

// The program's player (also the clock's script link).
ScriptPlayer& scriptPlayer();
// The script commands that other parts call.
void mnuStopScripts();

// The text of the script error message for line `n` of the loaded script, as the user sees
// it (lines trimmed, each cut to kQuotedLineCharacters, joined by line feeds).
std::string ScriptErrorText(std::int32_t n);

}  // namespace bq
