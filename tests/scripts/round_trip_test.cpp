// A script recorded in the wired program, saved, loaded and played: the states and the
// comments it shows come back in the order in which they were recorded.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "dialogs/places_dialog.h"
#include "platform/window_tools.h"
#include "scripts/comment_lines.h"
#include "scripts/script_comment_window.h"
#include "scripts/script_file.h"
#include "scripts/script_loader.h"
#include "scripts_fixture.h"
#include "support/widget_clicks.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;
constexpr int kTimeDateButton = 4, kCompassButton = 28;

// What the main window shows while a comment is up: the instant, both places, both views and
// the comment's lines.
struct Shown {
  std::string date, time;
  std::vector<std::string> places;  // name, longitude, latitude, height, zone of each
  std::vector<double> views;        // view code, azimuth, altitude of each place
  std::vector<std::string> comment;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  out << shown.date << " " << shown.time << " |";
  for (const std::string& text : shown.places) out << " " << text;
  out << " |";
  for (double view : shown.views) out << " " << view;
  out << " |";
  for (const std::string& line : shown.comment) out << " [" << line << "]";
  return out;
}

Shown State(std::vector<std::string> comment) {
  const ProgramState& m = programState();
  Shown shown{m.instant.displayedDate, m.instant.displayedTime, {}, {}, std::move(comment)};
  for (const PlaceRecord* place : {&m.place1, &m.place2})
    shown.places.insert(shown.places.end(),
                        {place->name, std::to_string(place->longitude),
                         std::to_string(place->latitude), std::to_string(place->height),
                         std::to_string(place->timeZone)});
  for (const PlaceView& view : m.views)
    shown.views.insert(shown.views.end(),
                       {double(view.viewMode), view.viewAzimuth, view.viewAltitude});
  return shown;
}

class RoundTripTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    StartWithCommentsWaiting();
  }
  // Records a comment of `lines` for the first place and notes what is shown with it.
  void Comment(const std::vector<std::string>& lines) {
    messages->answers = {Answer::Yes};  // record comments?
    Run("pausefm_Click");
    auto* comment = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
    ASSERT_NE(comment, nullptr);
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    comment->comments()->setPlainText(text.join('\n'));
    comment->save();
    ASSERT_TRUE(WaitUntil([] { return !FindLoadedWindow("brellScriptCommentfm"); }));
    // Shown as typed, without the blanks around a line (a script's lines are read trimmed).
    std::vector<std::string> shown;
    for (const std::string& line : lines) shown.push_back(TrimBlanks(line));
    shown.push_back(kCommentClosingLine);
    recorded.push_back(State(shown));
  }
  QWidget* Open(int button, const char* name) {
    window->toolbarButton(button)->trigger();
    QWidget* opened = FindLoadedWindow(name);
    EXPECT_NE(opened, nullptr) << name;
    return opened;
  }

  std::vector<Shown> recorded;
};

TEST_F(RoundTripTest, ARecordedScriptPlaysBackItsStatesAndCommentsInOrder) {
  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};
  Run("mnuRecordScripts");
  ASSERT_EQ(programState().script.recordingScript, -1);
  Comment({"At the start"});

  QWidget* timeDate = Open(kTimeDateButton, "BrellTimedatefm");
  Child<QDateEdit>(timeDate, "datePicker")->setDate(QDate(2024, 3, 15));
  Child<QTimeEdit>(timeDate, "timePicker")->setTime(QTime(18, 30, 0));
  Child<QPushButton>(timeDate, "brelltimedateexitbut")->click();
  ASSERT_EQ(programState().instant.displayedDate, "03/15/2024");
  Comment({"[1] Look west", "\\ a backslash first", "plain [x]"});

  window->showPlaces();
  auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm"));
  ASSERT_NE(places, nullptr);
  QComboBox* second = places->nameBox(1);
  const int other = second->currentIndex() == 1 ? 2 : 1;
  const std::string name = second->itemText(other).toStdString();
  second->setCurrentIndex(other);
  emit second->activated(other);
  places->acceptButton()->click();
  ASSERT_EQ(programState().place2.name, name);
  Comment({"\\\\server\\share", "\\x marks the spot"});

  QWidget* orientation = Open(kCompassButton, "BrellViewOrientfm");
  ClickIndicator(Child<QRadioButton>(orientation, "optFixedSun1"));
  orientation->close();
  ASSERT_EQ(programState().views[0].viewMode, 1);
  Comment({"\\[not a section]", "  [indented"});

  const std::string path = PathOf("round.sci");
  messages->answers = {Answer::Yes};
  dialogs->answers = {path};
  Run("mnuStopScripts");
  ASSERT_EQ(recorded.size(), 4u);
  // The playback must bring the states back, not find them still set.
  programState().instant.displayedDate = "01/01/2000";
  programState().place2.name = "Elsewhere";
  programState().views[0].viewMode = 0;

  ASSERT_EQ(LoadScriptFile(path), 0);
  Run("mnuRunScript_Click");
  std::vector<Shown> played;
  CommentList* list = window->list(1);
  while (played.size() < recorded.size()) {
    ASSERT_TRUE(WaitUntil(
        [&] { return !list->isHidden() || programState().script.playingScript == 0; }));
    if (list->isHidden()) break;
    std::vector<std::string> lines;
    for (int row = 0; row < list->count(); ++row)
      lines.push_back(list->text(row).toStdString());
    played.push_back(State(lines));
    emit list->doubleClicked(list->model()->index(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return list->isHidden(); }));
  }
  ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  EXPECT_EQ(played, recorded);
  EXPECT_EQ(messages->texts.back(), "Save the script?") << "no script error";
}

}  // namespace
}  // namespace bq::test
