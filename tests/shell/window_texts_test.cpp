// The tips and captions of the main window and the tool windows are spelt right.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include "wired_program_fixture.h"

namespace bq::test {
namespace {

// Every tip and caption a person reads in `root` and its controls and actions.
QStringList TipsAndCaptions(const QWidget& root) {
  // The window's own title and tip come first, then every descendant's, since findChildren
  // searches recursively.
  QStringList texts{root.windowTitle(), root.toolTip()};
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    texts << w->toolTip();
    if (auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
  }
  // Actions carry the menu items' captions and tips, which no widget holds.
  for (const QAction* action : root.findChildren<QAction*>())
    texts << action->text() << action->toolTip();
  return texts;
}

class WindowTextsTest : public WiredProgramTest {};

TEST_F(WindowTextsTest, TipsAndCaptionsAreSpeltRight) {
  // Each entry is compared as a whole lower-case word, so a correct word that merely contains one
  // of these letter runs is not flagged.
  const QStringList misspelt = {"roate",     "reprot",    "dispaly", "ephemerls",
                                "simulatenously", "evn", "een",     "formating",
                                "meridain",  "siderial",  "youir",   "occurence"};
  std::vector<QWidget*> windows{window.get()};
  // Each tool window is loaded through the registry by its object name, so that its texts are
  // built as the program builds them.
  for (const char* name : {"brellPreferencesfm", "BrellTimedatefm", "brellAddTimefm",
                           "brellOrreryfm", "GPSsetup", "brellScriptCommentfm"}) {
    QWidget* tool = windowRegistry().load(name);
    ASSERT_TRUE(tool) << name;
    windows.push_back(tool);
  }
  // Splitting the lower-cased text on anything other than a-z turns punctuation, digits and
  // apostrophes into breaks, so "Dispaly:" still yields "dispaly".
  const QRegularExpression notLetters("[^a-z]+");
  for (const QWidget* w : windows)
    for (const QString& text : TipsAndCaptions(*w))
      for (const QString& word : text.toLower().split(notLetters, Qt::SkipEmptyParts))
        EXPECT_FALSE(misspelt.contains(word))
            << w->objectName().toStdString() << ": " << text.toStdString();
}

}  // namespace
}  // namespace bq::test
