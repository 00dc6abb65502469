// The places' names wherever the wired program shows them: with the viewing-orientation window
// open, every way the places are stored or restored (the places window, the end of a
// demonstration or of a script, a script's "[Locations]", a moladim or results file) leaves its
// two labels reading what the panes' labels and the status bars read.
#include <QAbstractItemView>
#include <QTabWidget>
#include <QToolBar>

#include "place_names_fixture.h"
#include "scripts/comment_lines.h"
#include "scripts/comment_list.h"
#include "search/generated_search_files.h"
#include "search/queued_file_dialogs.h"
#include "support/widget_clicks.h"

namespace bq::test {
namespace {

constexpr int kCairo = 68, kMelbourne = 250, kSydney = 365, kTokyo = 380;  // shipped list

class PlaceNamesInWindowsTest : public PlaceNamesAfterRestartTest {
 protected:
  // The places window: each place's entry chosen in its name box's drop-down list with the
  // keyboard, then Accept or "Accept & Record" clicked.
  void ChoosePlaces(int first, int second, bool record) {
    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    for (int p = 0; p < 2; ++p) {
      QComboBox* box = places->nameBox(p);
      box->showPopup();
      QAbstractItemView* list = box->view();
      ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 2000));
      list->setCurrentIndex(list->model()->index((p == 0 ? first : second) - 1, 0));
      QTest::keyClick(list, Qt::Key_Return);
    }
    QTest::mouseClick(record ? places->acceptRecordButton() : places->acceptButton(),
                      Qt::LeftButton);
  }

  // The search window's button `name` on its page of files and lists, clicked.
  void ClickSearchButton(const char* name) {
    window->menuItem("mnuSearch")->trigger();
    QWidget* search = FindLoadedWindow("BrellSearchfm");
    ASSERT_NE(search, nullptr);
    auto* button = Child<QPushButton>(search, name);
    ASSERT_NE(button, nullptr);
    auto* tabs = search->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(button)) tabs->setCurrentIndex(i);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // A script that moves both places to Tokyo and Cairo and holds at a comment, opened from
  // the File menu and run from the Scripts menu; returns when the comment is up.
  void PlayTokyoCairoToItsComment() {
    UseScrolling(false);
    dialogs->answers = {WriteLines(
        "tokyo.sci", {"BrellQuarnet Script File", "[Locations]", "Tokyo", "Cairo", " 139.74472",
                      " 35.65444", " 0", " 9", " 31.25", " 30.05", " 0", " 2", " 0",
                      "[Comments]", " 0", "hold", kCommentClosingLine})};
    window->menuItem("mnuOpen")->trigger();
    window->menuItem("mnuRunScript")->trigger();
    ASSERT_TRUE(WaitUntil([this] { return !window->list(1)->isHidden(); }));
  }

  // Ends the held script as a double click on its comment does.
  void EndTheHeldScript() {
    CommentList* comment = window->list(1);
    emit comment->doubleClicked(comment->model()->index(0, 0));
    ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  }

  // What one place's name reads in the orientation window, on its pane and in its status bar.
  struct Shown {
    std::string orientation, pane, statusBar;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) {
      *os << "orientation window \"" << s.orientation << "\", pane \"" << s.pane
          << "\", status bar \"" << s.statusBar << '"';
    }
  };
  Shown NameShown(int place) const {
    const QWidget* orientation = FindLoadedWindow("BrellViewOrientfm");
    const auto* label = orientation ? orientation->findChild<QLabel*>(
                                          place == 0 ? "lblFirstPlace" : "lblSecondPlace")
                                    : nullptr;
    return {label && orientation->isVisible() ? label->text().toStdString() : "(closed)",
            (place == 0 ? window->firstPlaceLabel() : window->secondPlaceLabel())
                ->text()
                .toStdString(),
            window->statusBarNumber(place == 0 ? 2 : 3)->panelText(8).toStdString()};
  }
};

TEST_F(PlaceNamesInWindowsTest, TheOrientationWindowReadsThePlacesEveryPathStores) {
  // Files written at the first start's places, Jerusalem at both.
  const std::string moladim = PathOf("jerusalem.sea"), results = PathOf("jerusalem.ser");
  WriteGeneratedMoladimFile(moladim, 3);
  WriteGeneratedResultsFile(results, 3);
  const auto searchDialogs = std::make_shared<QueuedDialogs>();
  const InstalledDialogs installed(searchDialogs);

  QTest::mouseClick(window->toolbar()->widgetForAction(window->toolbarButton(28)),
                    Qt::LeftButton);  // "compassbutfm"
  ASSERT_NE(FindLoadedWindow("BrellViewOrientfm"), nullptr);
  ASSERT_EQ(NameShown(0).orientation, "Jerusalem");

  const struct {
    const char* path;
    std::function<void()> store;
    std::string first, second;
  } paths[] = {
      {"Accept & Record in the places window",
       [this] { ChoosePlaces(kSydney, kMelbourne, true); }, "Sydney", "Melbourne"},
      // It shows Jerusalem at both places while it plays.
      {"the end of the demonstration \"A young crescent\"",
       [this] { PlayToItsEnd("mnuDemos3"); }, "Sydney", "Melbourne"},
      {"a script's [Locations] block", [this] { PlayTokyoCairoToItsComment(); }, "Tokyo",
       "Cairo"},
      {"the end of that script", [this] { EndTheHeldScript(); }, "Sydney", "Melbourne"},
      {"Accept in the places window", [this] { ChoosePlaces(kTokyo, kCairo, false); }, "Tokyo",
       "Cairo"},
      {"a moladim file's place (the first)",
       [&] {
         searchDialogs->opens = {moladim};
         ClickSearchButton("openMoladimButton");
       },
       "Jerusalem", "Cairo"},
      {"a results file's places",
       [&] {
         searchDialogs->opens = {results};
         ClickSearchButton("openMoonsButton");
       },
       "Jerusalem", "Jerusalem"},
  };
  for (const auto& p : paths) {
    SCOPED_TRACE(p.path);
    p.store();
    EXPECT_EQ(programState().place1.name, p.first);
    EXPECT_EQ(programState().place2.name, p.second);
    EXPECT_EQ(NameShown(0), (Shown{p.first, p.first, p.first}));
    EXPECT_EQ(NameShown(1), (Shown{p.second, p.second, p.second}));
  }
  for (const std::string& text : messages->texts)
    EXPECT_EQ(text.find("Error"), std::string::npos) << text;
}

}  // namespace
}  // namespace bq::test
