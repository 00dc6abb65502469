#include "scripts/script_player.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/call_hook.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/place_name_check.h"
#include "common/place_ranges.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "common/utf8_texts.h"
#include "dialogs/time_date_controller.h"
#include "engine/calc_method.h"
#include "orrery_map/orrery_window.h"
#include "platform/guarded.h"
#include "platform/preferences_store.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "scripts/comment_lines.h"
#include "scripts/comment_list.h"
#include "scripts/playback_caption.h"
#include "scripts/script_controls.h"
#include "scripts/script_file.h"
#include "scripts/script_host.h"
#include "scripts/script_recorder.h"
#include "scripts/script_services.h"

namespace bq {
namespace {

constexpr const char* kRule = "----------------------------------------";
constexpr int kClockPollMs = 20;      // how often a "[Timer]" entry is looked at again
constexpr int kMapPollMs = 100;       // how often the world map's closing is looked for
constexpr int kMapWaitMs = 5000;      // the longest wait for the world map
constexpr int kCommentPauseMs = 100;  // between spoken comment lines

ScriptState& Script() { return programState().script; }

// Line k of the buffer (counted from 1), trimmed, as a view into the buffer (a line may be
// large; the view lasts until the buffer changes). The slot after the last line reads as an
// empty line; a line beyond it is error 9 (subscript out of range), so a section cut short at
// the end of a script stops the script with its message instead of reading past the buffer.
std::string_view LineView(std::int32_t k) {
  const auto& lines = Script().scriptLines;
  if (k < 1 || std::size_t(k) > lines.size())
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  return TrimmedView(lines[std::size_t(k - 1)]);
}
std::string Line(std::int32_t k) { return std::string(LineView(k)); }

// Line k, trimmed; empty where there is none.
std::string_view LineOrEmpty(std::int32_t k) {
  const auto& lines = Script().scriptLines;
  if (k < 1 || std::size_t(k) > lines.size()) return {};
  return TrimmedView(lines[std::size_t(k - 1)]);
}

// Line k as a message quotes it.
std::string QuotedLine(std::int32_t k) {
  return ShortenedText(LineOrEmpty(k), kQuotedLineCharacters);
}

// The next value line: the cursor moves onto it.
std::string NextLine() { return Line(++Script().numScriptLines); }
std::int16_t NextInt16() { return ToInt16(LeadingNumber(NextLine())); }
double NextNumber() { return LeadingNumber(NextLine()); }

[[noreturn]] void BadValue() {
  throw ProgramError(kErrInvalidPropertyValue, ErrorDescription(kErrInvalidPropertyValue));
}

// The next value line as a number within `range`, ends included; a value outside stops the
// script at that line.
double NextNumberIn(ValueRange range) {
  const double value = NextNumber();
  if (!range.holds(value)) BadValue();
  return value;
}

// Line k must be a real date "mm/dd/yyyy" with a four-digit year (any year: the clock can
// record years beyond the typed range), else the script stops at that line.
std::string CheckedDate(std::int32_t k) {
  Script().numScriptLines = k;
  const std::string text = Line(k);
  const std::size_t slash = text.rfind('/');
  const std::string year = slash == std::string::npos ? std::string() : text.substr(slash + 1);
  if (year.size() != 4 || year.find_first_not_of("0123456789") != std::string::npos) BadValue();
  ReadDateText(text);
  return text;
}

// Line k must be a clock time "HH:mm:ss", else the script stops at that line.
std::string CheckedTime(std::int32_t k) {
  Script().numScriptLines = k;
  const std::string text = Line(k);
  ReadTimeText(text);
  return text;
}

std::string NextDate() { return CheckedDate(Script().numScriptLines + 1); }
std::string NextTime() { return CheckedTime(Script().numScriptLines + 1); }

// The host, which must have its main window.
ScriptHost& Main() {
  ScriptHost& host = scriptHost();
  if (!host.hasMainWindow())
    throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  return host;
}

// The next value line as a whole number within `range`.
std::int16_t NextInt16In(ValueRange range) {
  const std::int16_t value = NextInt16();
  if (!range.holds(value)) BadValue();
  return value;
}

// The six values of "[View]", each as the orientation window accepts it and all checked
// before any is used; then the views are applied and drawn.
void ReadViews() {
  std::int16_t azimuths[2], codes[2], altitudes[2];
  for (std::int16_t& azimuth : azimuths) azimuth = NextInt16In(kViewAzimuthRange);
  for (std::int16_t& code : codes) {
    code = NextInt16();
    if (!IsViewCode(code)) BadValue();
  }
  for (std::int16_t& altitude : altitudes) altitude = NextInt16In(kViewAltitudeRange);
  auto& views = programState().views;
  for (std::size_t i = 0; i < views.size(); ++i) {
    views[i].viewAzimuth = azimuths[i];
    views[i].viewMode = codes[i];
    views[i].viewAltitude = altitudes[i];
  }
  Main().renewOrient();
  scriptHost().recomputeAndShow();
}

// The next value line as a place's name; a name no place could bear (a control character, or
// longer than the places window takes) stops the script at that line.
std::string NextPlaceName() {
  std::string name = NextLine();
  if (!PlaceCouldBearName(name)) BadValue();
  return name;
}

void ReadLocations() {
  ProgramState& m = programState();
  // Every value is checked before any of them is used.
  PlaceRecord places[2] = {m.place1, m.place2};
  places[0].name = NextPlaceName();
  places[1].name = NextPlaceName();
  for (PlaceRecord& p : places) {
    p.longitude = NextNumberIn(kLongitudeRange);
    p.latitude = NextNumberIn(kLatitudeRange);
    p.height = NextNumberIn(kHeightRange);
    p.timeZone = ToSingle(NextNumberIn(kZoneRange));
  }
  const std::int16_t daylight = ToInt16(NextNumberIn({-1, 0}));
  m.place1 = places[0];
  m.place2 = places[1];
  m.daylightSaving = daylight;
  scriptHost().renewPlaces();
}

// A "[Display]" block of 19 values, or an older one of 14 or 16.
void ReadDisplay() {
  Preferences& p = programState().prefs;
  p.defaultZoom = NextLine();
  for (std::int16_t* value : {&p.splitScreen, &p.place1Grids, &p.place2Grids, &p.orbitLines,
                              &p.place1Hud, &p.place2Hud, &p.synodicChazal})
    *value = NextInt16();
  p.recentFiles = std::to_string(NextInt16());
  p.autoRun = NextInt16();
  p.moladDisplay = NextInt16();
  p.meridian = NextNumber();
  p.oblateness = NextInt16();
  p.calcMethod = NormalizeCalcMethod(NextInt16());  // a method not offered stops the script
  const auto endsEarly = [](const std::string& line) {
    if (line.find('[') == std::string::npos) return false;
    Script().rereadScriptLine = -1;
    return true;
  };
  const std::string fifteenth = NextLine();
  bool shortBlock = endsEarly(fifteenth);
  if (shortBlock) {
    p.dstFlag = false;
    p.refractionMethod = 0;
  } else {
    p.dstFlag = fifteenth == "True" || (fifteenth != "False" && LeadingNumber(fifteenth) != 0);
    p.refractionMethod = NextInt16();
    const std::string seventeenth = NextLine();
    shortBlock = endsEarly(seventeenth);
    if (!shortBlock) {
      p.mazzolosVisibility = ToInt16(LeadingNumber(seventeenth));
      p.mazzolosVisibilityInDay = NextInt16();
      p.hebrewMazzolos = NextInt16();
    }
  }
  if (shortBlock) p.mazzolosVisibility = p.mazzolosVisibilityInDay = p.hebrewMazzolos = 0;
  scriptHost().applyDisplayPreferences();
  scriptHost().recomputeAndShow();
}

void ReadDateTime() {
  const std::string date = NextDate();
  const std::string time = NextTime();
  const std::int16_t daylight = NextInt16();
  TimeDateController& window = scriptHost().timeDate();
  window.setPickers(date, time);
  programState().daylightSaving = daylight;
  if (daylight == -1 || daylight == 0) window.setDstBox(daylight == -1);
  window.acceptPickers();
}

// `wanted` moved (and, when larger, shrunk) into the available area of the window's screen.
QRect OnScreen(QRect wanted, const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return wanted;
  const QRect area = screen->availableGeometry();
  wanted.setSize(wanted.size().boundedTo(area.size()).expandedTo(QSize(1, 1)));
  wanted.moveLeft(std::clamp(wanted.left(), area.left(), area.right() + 1 - wanted.width()));
  wanted.moveTop(std::clamp(wanted.top(), area.top(), area.bottom() + 1 - wanted.height()));
  return wanted;
}

// Hides both comment lists and empties them: their lines are the buffer's, which another
// script may replace once the block is over.
void HideCommentLists(ScriptHost& main) {
  for (int list : {1, 2}) {
    main.commentList(list).hide();
    main.commentList(list).clearLines();
  }
}

}  // namespace

int ReadingTimeMs(int characters, const ReadingPace& pace) {
  const double readMs = std::ceil(1000.0 * characters / pace.charactersPerSecond);
  return std::max(pace.minimumMs, int(readMs));
}

ScriptPlayer::ScriptPlayer() {
  stepTimer_.setSingleShot(true);
  commentTimer_.setSingleShot(true);
  connect(&stepTimer_, &QTimer::timeout, this, [this] { step(); });
  connect(&commentTimer_, &QTimer::timeout, this, [this] {
    try {
      commentItemSpoken();
    } catch (...) {
      fail();
    }
  });
}

void ScriptPlayer::scheduleStep(int milliseconds) { stepTimer_.start(milliseconds); }

void ScriptPlayer::reset() {
  stepTimer_.stop();
  commentTimer_.stop();
  wait_ = Wait::None;
  commentList_ = nullptr;
  speechFailureShown_ = false;
  silentReading_ = false;
  failPending_ = false;
}

void ScriptPlayer::mnuPlayScripts() {
  ScriptState& s = Script();
  ToolbarState(36) = 1;
  scriptHost().applyToolbarStates();
  EnableButtons({39}, false);
  EnableItems({"mnuRecordScript", "mnuEditScript"}, false);
  EnableButtons({37, 38}, true);
  EnableItems({"mnuPauseScript", "mnuStopScript"}, true);
  scriptHost().recordWindowState();
  s.playingScript = -1;
  s.rereadScriptLine = 0;
  scheduleStep(0);
}

void ScriptPlayer::failSoon() {
  if (!Script().playingScript || failPending_) return;
  failPending_ = true;
  failLine_ = Script().numScriptLines;
  scheduleStep(0);
}

// A failure reported by failSoon ends playback here, at the line it happened on.
bool ScriptPlayer::failedMeanwhile() {
  if (!failPending_) return false;
  failPending_ = false;
  if (!Script().playingScript) return false;
  Script().numScriptLines = failLine_;
  fail();
  return true;
}

void ScriptPlayer::step() {
  ScriptState& s = Script();
  if (failedMeanwhile()) return;
  if (!s.playingScript || s.scriptPaused) return;
  try {
    if (wait_ == Wait::Map) {
      if (programState().windows.mapLoaded && mapWait_.elapsed() < kMapWaitMs) {
        scheduleStep(kMapPollMs);
        return;
      }
      windowRegistry().unload("BrellMapfm");
    } else if (wait_ != Wait::None && wait_ != Wait::Clock) {
      return;  // a comment block goes on by its own events
    }
    wait_ = Wait::None;
    if (++s.numScriptLines > s.loadedScriptLength) {
      mnuStopScripts();
      return;
    }
    ParseScript();
    if (failedMeanwhile()) return;
    if (s.rereadScriptLine) {
      --s.numScriptLines;
      s.rereadScriptLine = 0;
    }
    if (!s.playingScript) return;
    if (wait_ == Wait::None) scheduleStep(0);
    if (wait_ == Wait::Clock) scheduleStep(kClockPollMs);
    if (wait_ == Wait::Map) scheduleStep(kMapPollMs);
  } catch (...) {
    fail();
  }
}

void ScriptPlayer::ParseScript() {
  ScriptState& s = Script();
  const std::string_view line = LineView(s.numScriptLines);
  if (line.empty()) return;
  if (line == "[Begin Script]") {
    const std::string date = NextDate();
    programState().instant.displayedDate = date;
    programState().instant.displayedTime = NextTime();
  } else if (line == "[Screen Resolution]") {
    s.scriptScreenWidth = ToInt16(NextNumberIn({0, 32767}));
    s.scriptScreenHeight = ToInt16(NextNumberIn({0, 32767}));
  } else if (line == "[Comments]") {
    comments();
  } else if (line == "[Locations]") {
    ReadLocations();
  } else if (line == "[Display]") {
    ReadDisplay();
  } else if (line == "[View]") {
    ReadViews();
  } else if (line == "[TimeLapse]") {
    s.numScriptLines += 5;
  } else if (line == "[DateTime]") {
    ReadDateTime();
  } else if (line == "[Window State]") {
    windowState(NextLine());
  } else if (line == "[Timer]") {
    timerEntry();
  } else if (line == "[Toolbar]") {
    toolbarWord(NextLine());
  } else {
    fail();
  }
}

void ScriptPlayer::toolbarWord(const std::string& word) {
  ScriptHost& main = Main();
  if (main.runViewWord(word)) return;
  if (word == "Zoom") {
    const auto entry = ZoomListEntryOfFactor(NextNumber());
    if (!entry)
      throw ProgramError(kErrInvalidPropertyValue, ErrorDescription(kErrInvalidPropertyValue));
    main.selectZoomEntry(*entry);
    main.zoomBox().update();
  } else if (word == "FollowClock" || word == "forward_timelapse") {
    main.runClockForward();
  } else if (word == "backward_timelapse") {
    main.runClockBackward();
  } else if (word == "Pause_timelapse") {
    main.pauseClock();
  } else if (word == "stop_timelapse") {
    main.stopClock();
  } else if (word == "Mazzolos") {
    ++Script().numScriptLines;
    main.toggleZodiac();
  } else if (word == "First_place_map" || word == "Second_place_map") {
    if (word == "First_place_map")
      main.mapFirstPlaceLines();
    else
      main.mapSecondPlaceLines();
    mapWait_.start();
    wait_ = Wait::Map;
  } else if (word == "Terminator") {
    const std::string what = NextLine();
    if (what == "Load") main.mapTerminator();
    if (what == "Unload") windowRegistry().unload("BrellMapfm");
  } else if (word == "[orientations]") {
    ReadViews();
  } else if (word == "Orrery") {
    orreryWord();
  } else if (word == "Minimized" || word == "Normal" || word == "Maximized") {
    windowState(word);
  }
}

void ScriptPlayer::orreryWord() {
  const std::string what = NextLine();
  if (what == "Unload") {
    windowRegistry().unload("brellOrreryfm");
    return;
  }
  if (what != "Load" && what != "Orient" && what != "3D Axes" && what != "Star Field") return;
  auto* orrery = qobject_cast<OrreryWindow*>(windowRegistry().load("brellOrreryfm"));
  if (what == "3D Axes" || what == "Star Field") {
    if (!orrery) return;
    auto* box = orrery->findChild<QCheckBox*>(what == "3D Axes" ? "chkOrient" : "chkStars");
    if (box) box->click();
    return;
  }
  if (orrery && what == "Load") ShowAboveKeptOnTop(*orrery);
  const std::int16_t tilt = NextInt16();
  const std::int16_t rotation = NextInt16();
  if (!orrery) return;
  orrery->controller().setTiltText(std::to_string(tilt));
  orrery->controller().setRotationText(std::to_string(rotation));
}

// The recorded sizes and position are scaled by the ratio of this screen to the recording's,
// and the window is kept on the screen it is shown on.
void ScriptPlayer::windowState(const std::string& state) {
  QMainWindow& main = Main().window();
  if (state == "Minimized") {
    main.showMinimized();
  } else if (state == "Maximized") {
    main.showMaximized();
  } else if (state == "Normal") {
    const ShellState& shell = programState().shell;
    ScriptState& s = Script();
    if (s.scriptScreenWidth == 0) s.scriptScreenWidth = shell.screenWidth;
    if (s.scriptScreenHeight == 0) s.scriptScreenHeight = shell.screenHeight;
    // A screen size still unknown (0) scales by 1 rather than dividing by zero.
    const double rw = s.scriptScreenWidth ? double(shell.screenWidth) / s.scriptScreenWidth : 1;
    const double rh = s.scriptScreenHeight ? double(shell.screenHeight) / s.scriptScreenHeight : 1;
    main.showNormal();
    const double width = NextNumber() * rw;
    const double height = NextNumber() * rh;
    const double top = NextNumber() * rh;
    const double left = NextNumber() * rw;
    main.setGeometry(OnScreen(QRect(TwipsToPixels(left), TwipsToPixels(top),
                                    TwipsToPixels(width), TwipsToPixels(height)),
                              main));
  }
}

void ScriptPlayer::timerEntry() {
  ScriptState& s = Script();
  ScriptHost& main = Main();
  const std::int32_t n = s.numScriptLines;
  CheckedDate(n + 1);
  CheckedTime(n + 2);
  s.numScriptLines = n;
  if (!main.clockTimer().isActive()) {
    if (!main.setClockInterval(ToInt32(LeadingNumber(Line(n + 3))))) {
      mnuStopScripts();  // the clock has said why it refused the interval
      return;
    }
    main.clockTimer().start();
  }
  s.numScriptLines = n - 1;
  wait_ = Wait::Clock;
}

std::optional<ScriptClockLink::TimerEntry> ScriptPlayer::takeTimerEntry() {
  ScriptState& s = Script();
  const std::int32_t k = s.numScriptLines + 1;
  if (!s.playingScript || k > s.loadedScriptLength || LineView(k) != "[Timer]") return std::nullopt;
  TimerEntry entry{Line(k + 1), Line(k + 2)};
  s.numScriptLines += 4;
  if (wait_ == Wait::Clock) scheduleStep(0);
  return entry;
}

void ScriptPlayer::comments() {
  ScriptState& s = Script();
  ScriptHost& main = Main();
  if (main.clockTimer().isActive()) {
    main.clockTimer().stop();
    s.timerWasRunning = -1;
  }
  main.refreshDisplay();
  s.commentListClosed = 0;
  const std::int16_t code = NextInt16();
  if (code != 0 && code != 1) {
    endCommentBlock();
    return;
  }
  commentList_ = &main.commentList(code == 0 ? 1 : 2);
  const std::int32_t first = ++s.numScriptLines;
  LineView(first);  // a block cut off before its first line stops the script there
  while (s.numScriptLines < s.loadedScriptLength) {
    const std::string_view next = LineView(s.numScriptLines + 1);
    if (!next.empty() && next.front() == '[') break;
    ++s.numScriptLines;
  }
  // The list reads its lines from the buffer as it lays them out and paints them.
  commentList_->showLines(first, s.numScriptLines - first + 1);
  commentList_->show();
  if (main.isItemChecked("mnuScrollYes")) {
    s.speakingComments = -1;
    commentItem_ = 0;
    wait_ = Wait::CommentReading;
    readCommentItem();
  } else {
    wait_ = Wait::CommentShown;
  }
}

void ScriptPlayer::readCommentItem() {
  if (!commentList_ || commentItem_ >= commentList_->count()) {
    endCommentBlock();
    return;
  }
  commentList_->setCurrentRow(commentItem_);
  const std::string text = TrimBlanks(commentList_->text(commentItem_).toStdString());
  if (text == kCommentClosingLine) {
    endCommentBlock();
    return;
  }
  if (text.empty() || text.find(kRule) != std::string::npos) {
    commentTimer_.start(kCommentPauseMs);  // highlighted, not read
    return;
  }
  if (silentReading_) {
    readSilently();
    return;
  }
  try {
    commentVoice().speak(text, [this](bool said) {
      if (!said) {
        speechFailed();
      } else if (wait_ == Wait::CommentReading) {
        commentTimer_.start(kCommentPauseMs);
      }
    });
  } catch (const ProgramError&) {
    speechFailed();
  }
}

// Without a voice the block goes on in silence, at a reading pace, so that a demonstration
// never waits for a user who may not be there; the status line says so once in a run.
void ScriptPlayer::speechFailed() {
  if (wait_ != Wait::CommentReading) return;
  commentVoice().release();
  silentReading_ = true;
  if (!speechFailureShown_) {
    speechFailureShown_ = true;
    CallHook(scriptWindowServices().showStatusText, std::string(kSpeechUnavailable));
  }
  readSilently();
}

// The highlighted line stays for the time it takes to read it.
void ScriptPlayer::readSilently() {
  const QString text = commentList_->text(commentItem_).trimmed();
  commentTimer_.start(ReadingTimeMs(int(text.size()), readingPace_));
}

// The 0.1 s after a line: a double-click ends the reading, a pause holds it.
void ScriptPlayer::commentItemSpoken() {
  const ScriptState& s = Script();
  if (wait_ != Wait::CommentReading || !s.playingScript) return;
  if (s.commentListClosed) {
    endCommentBlock();
  } else if (s.scriptPaused) {
    commentTimer_.start(kCommentPauseMs);
  } else {
    ++commentItem_;
    readCommentItem();
  }
}

void ScriptPlayer::endCommentBlock() {
  ScriptState& s = Script();
  commentTimer_.stop();
  commentVoice().release();
  silentReading_ = false;
  s.speakingComments = 0;
  wait_ = Wait::None;
  commentList_ = nullptr;
  ScriptHost& main = Main();
  HideCommentLists(main);
  s.commentListClosed = 0;
  if (s.timerWasRunning) {
    s.timerWasRunning = 0;
    main.clockTimer().start();
    ToolbarState(8) = 0;
    main.applyToolbarStates();
  }
  if (s.playingScript && !s.scriptPaused) scheduleStep(0);
}

void ScriptPlayer::commentListDoubleClicked(int list) {
  if (ScriptHost& host = scriptHost(); host.hasMainWindow()) host.commentList(list).hide();
  Script().commentListClosed = -1;
  // A reading ends at once while it waits between lines (not while a line is being spoken).
  const bool waiting = wait_ == Wait::CommentShown ||
                       (wait_ == Wait::CommentReading && commentTimer_.isActive());
  if (waiting) RunGuarded("List_DblClick", [this] { endCommentBlock(); });
}

void ScriptPlayer::mnuPauseScripts() {
  ScriptState& s = Script();
  if (!s.playingScript) return;
  try {
    ScriptHost& main = Main();
    if (!s.scriptPaused) {
      if (main.clockTimer().isActive()) {
        main.clockTimer().stop();
        s.timerWasRunning = -1;
      }
      s.scriptPaused = -1;
      ToolbarState(37) = 1;
      ToolbarState(36) = 0;
    } else {
      ToolbarState(37) = 0;
      ToolbarState(36) = 1;
      s.scriptPaused = 0;
      // A comment block on screen goes on by itself and restarts the clock when it ends;
      // a second loop or a running clock beside it would play lines under the comment.
      const bool inComment = wait_ == Wait::CommentReading || wait_ == Wait::CommentShown;
      if (!inComment) {
        if (s.timerWasRunning) {
          s.timerWasRunning = 0;
          main.clockTimer().start();
        }
        mnuPlayScripts();
      }
    }
    main.applyToolbarStates();
  } catch (const ProgramError& error) {
    ReportError(error, "mnuPauseScripts", Owner::Form, "BrellQuarnetfm");
  }
}

void ScriptPlayer::runScript(const std::string& captionTail) {
  if (ToolbarState(36) == 1) {
    mnuStopScripts();
    return;
  }
  if (RefusedDuringSearch(true)) return;
  ScriptHost& main = scriptHost();
  if (!main.hasMainWindow()) return;
  for (int i = 1; i <= 35; ++i) main.setToolbarButtonEnabled(i, false);
  main.zoomBox().setEnabled(false);
  EnableItems({"mnuFile", "mnuLocations", "mnuTimeLapse", "mnuView", "mnuSearch", "mnuGemoraDemos"},
              false);
  EnableItems({"mnuScriptS"}, true);
  ShowPlaybackCaption(main.window(), captionTail);
  Script().numScriptLines = 0;
  mnuPlayScripts();
}

void ScriptPlayer::mnuStopScripts() {
  if (Script().playingScript)
    stopPlayback();
  else if (Script().recordingScript)
    StopRecording();
}

void ScriptPlayer::stopPlayback() {
  ScriptState& s = Script();
  EnableItems({"mnuRecordScript"}, true);
  s.playingScript = 0;
  failPending_ = false;
  s.scriptPaused = 0;
  stepTimer_.stop();
  commentTimer_.stop();
  commentVoice().release();
  silentReading_ = false;
  wait_ = Wait::None;
  commentList_ = nullptr;
  s.speakingComments = 0;
  s.timerWasRunning = 0;
  ScriptHost& main = scriptHost();
  if (!main.hasMainWindow()) return;
  main.stopClock();
  main.clockTimer().stop();
  if (programState().windows.orreryWindowOpen) windowRegistry().unload("brellOrreryfm");
  main.restoreWindowState();
  main.window().setWindowTitle(QString::fromStdString(programState().shell.savedMainCaption));
  ToolbarState(36) = 0;
  ToolbarState(37) = 0;
  main.applyToolbarStates();
  EnableButtons({39, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true);
  for (int i = 25; i <= 35; ++i) main.setToolbarButtonEnabled(i, true);
  main.zoomBox().setEnabled(true);
  EnableItems({"mnuFile", "mnuLocations", "mnuTimeLapse", "mnuView", "mnuSearch", "mnuGemoraDemos",
               "mnuScriptS", "mnuEditScript"},
              true);
  EnableButtons({37, 38}, false);
  EnableItems({"mnuPauseScript", "mnuStopScript"}, false);
  s.numScriptLines = 0;
  HideCommentLists(main);
  CallHook(scriptWindowServices().showStatusText, std::string());  // the playback's note goes
  main.readSavedPreferences(1);
  main.programDisplay();
}

void ScriptPlayer::fail() {
  commentVoice().release();
  ShowScriptError();
  mnuStopScripts();
}

void ScriptPlayer::failPlayback() { fail(); }

void ScriptPlayer::clockPausedByUser() {
  const ScriptState& s = Script();
  if (LineOrEmpty(s.numScriptLines + 1) == "[Comments]") Script().timerWasRunning = -1;
}

// The comment window belongs to the script editor; until one is registered, the comment is
// over at once and the pause taken for it is undone.
void ScriptPlayer::recordComments(std::function<void()> closed) {
  QWidget* window = ShowWindow("brellScriptCommentfm");
  if (!window) {
    closed();
    return;
  }
  connect(window, &QObject::destroyed, this, [closed] { closed(); });
}

std::string ScriptErrorText(std::int32_t n) {
  const ScriptState& s = Script();
  const std::string advice =
      "(Sometimes this is indicative of an obsolete script\n"
      "that was recorded by an old version of this program.\n"
      "Try recording the script again, or editing it.)";
  const std::string number = "Unexpected command at line number " + std::to_string(n) + "\n";
  if (s.loadedScriptLength >= 3 && n >= 2 && n <= s.loadedScriptLength - 1)
    return number + "Line content on, before, and after the error are: \n\n" + QuotedLine(n - 1) +
           "\n" + QuotedLine(n) + "  <--error line\n" + QuotedLine(n + 1) + "\n\n" + advice;
  return number + "Line content on the error is: \n\n" + QuotedLine(n) + "\n\n" + advice;
}

void ScriptPlayer::ShowScriptError() {
  const std::int32_t n = Script().numScriptLines;
  if (n < 0) return;
  if (n == 0) {
    messageBoxes().inform("Unknown script error detected, numScriptLines& = 0!", "Brell Quarnet",
                          MessageBoxes::Icon::Stop);
    return;
  }
  messageBoxes().inform(ScriptErrorText(n), "Brell Quarnet Scripts", MessageBoxes::Icon::Stop);
}

ScriptPlayer& scriptPlayer() {
  static ScriptPlayer* player = new ScriptPlayer;  // lives as long as the program
  return *player;
}

void mnuStopScripts() { scriptPlayer().mnuStopScripts(); }

}  // namespace bq
