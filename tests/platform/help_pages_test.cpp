// The help pages: one per topic number, opened in the desktop's browser.
#include "platform/help_pages.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include "support/collecting_message_boxes.h"

namespace bq {
namespace {

// Records each URL handed to it instead of opening a browser; SetUp registers its open slot as the
// desktop handler for file URLs, so a test can see which pages ShowHelpTopic asked for. Being a
// Q_OBJECT with a slot, it needs the moc output included at the end of the file.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

class HelpPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept static because QGuiApplication holds on to argc and argv for as long as it lives. It is
    // created only once per process and is reused by later tests.
    static int argc = 1;
    static char name[] = "tests_platform";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    // From here on, every file URL given to QDesktopServices goes to catcher's open slot, named by
    // the string, rather than to the platform.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
  }
  // Unregistering keeps the handler from pointing at this fixture's catcher after the fixture is
  // destroyed.
  void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }

  UrlCatcher catcher;
  test::ScopedMessageCollector messages;
};

TEST_F(HelpPagesTest, EveryTopicOfTheProgramHasItsPage) {
  // The contents page plus every topic number the program asks for; each must resolve to an
  // existing file.
  for (const int topic : {kHelpContents, 1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080,
                          1090, 1091, 1092})
    EXPECT_TRUE(QFileInfo(HelpPagePath(topic)).isFile()) << topic;
}

TEST_F(HelpPagesTest, ATopicOpensItsPage) {
  EXPECT_TRUE(ShowHelpTopic(1070));
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_TRUE(catcher.opened[0].isLocalFile());
  EXPECT_EQ(QFileInfo(catcher.opened[0].toLocalFile()).fileName(), "1070.html");
  EXPECT_TRUE(ShowHelpTopic(kHelpContents));
  EXPECT_EQ(QFileInfo(catcher.opened[1].toLocalFile()).fileName(), "index.html");
  // A page that opens shows no message.
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(HelpPagesTest, AMissingPageIsNamedAndNothingOpens) {
  EXPECT_FALSE(ShowHelpTopic(4242));
  EXPECT_TRUE(catcher.opened.empty());
  ASSERT_EQ(messages->texts.size(), 1u);
  // rfind with position 0 can only match at the start, so this checks that the text begins with
  // the prefix.
  EXPECT_EQ(messages->texts[0].rfind("Can't find the help page \"", 0), 0u);
  EXPECT_NE(messages->texts[0].find("4242.html\"!"), std::string::npos);
}

// Without a browser (the test platform opens no pages), the page's file is named.
TEST_F(HelpPagesTest, APageNoBrowserOpensIsNamed) {
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_FALSE(ShowHelpTopic(1070));
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("No browser could open the help page \""), std::string::npos);
  EXPECT_NE(messages->texts[0].find("1070.html\""), std::string::npos);
}

}  // namespace
}  // namespace bq

#include "help_pages_test.moc"
