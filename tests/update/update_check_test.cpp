// The update check at start-up: a newer version on the server is offered in the update
// window; anything else closes the window unseen and without a word.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "update/update_window.h"
#include "update_fixture.h"

namespace bq::test {
namespace {

constexpr const char* kHint = "Checking for updates, press ''OK'' to abort...";

// Counts the update windows that come on screen.
class ShownUpdateWindows : public QObject {
 public:
  ShownUpdateWindows() { qApp->installEventFilter(this); }
  ~ShownUpdateWindows() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == "VortaUpdatefrm") ++count;
    return false;
  }
};

class UpdateCheckTest : public UpdateTest {
 protected:
  // Loads the update window as start-up does and waits until the check has its answer.
  std::unique_ptr<UpdateWindow> CheckInWindow() {
    auto window = std::make_unique<UpdateWindow>(nullptr, [this] { ++programEnds; });
    window->load();
    EXPECT_TRUE(WaitFor([&] { return window->isVisible() || !window->loaded(); }));
    return window;
  }
};

TEST_F(UpdateCheckTest, NotNewerOrMalformedClosesUnseen) {
  const QByteArray texts[] = {BQ_VERSION, "7.5.6", "7.4.9", "0.0.0", "", "no version", "7",
                              "7.5.6.1", "7.5.6 beta", "7.5.32768",
                              // a newer version in a text far longer than a version text
                              kNewerVersion + QByteArray(5000, ' ')};
  for (const QByteArray& text : texts) {
    SCOPED_TRACE(text.left(20).toStdString());
    server.serve(LatestVersionNumberFile, text);
    const qsizetype asked = server.requests().size();
    ShownUpdateWindows shown;
    CallHook(shellHooks().runUpdateCheck);  // as start-up calls it
    EXPECT_EQ(server.requests().size(), asked + 1);
    EXPECT_EQ(server.requests().back(), LatestVersionNumberFile);
    EXPECT_EQ(shown.count, 0);
    EXPECT_EQ(programState().windows.updateWindowOpen, 0);
    EXPECT_EQ(CurrentUpdateWindow(), nullptr);
  }
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(UpdateCheckTest, WithTheServerDownStartUpGoesOnSilentlyAndTheSplashIsPutBack) {
  UseServer(ClosedLocalAddress());
  SplashWindow* splash = ShowSplash();
  const QString own = splash->lblCopyright()->text();
  auto window = CheckInWindow();
  EXPECT_FALSE(window->loaded());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  EXPECT_EQ(splash->lblCopyright()->text(), own);
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(UpdateCheckTest, NoServerInTheStoreMeansNoCheck) {
  for (const char* stored : {"", "ftp://updates.example.org"}) {
    UseServer(stored);
    ShownUpdateWindows shown;
    RunCheck();
    EXPECT_EQ(shown.count, 0);
    EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  }
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateCheckTest, ANewerVersionIsOfferedInAModalWindowOnTop) {
  server.serve(LatestVersionNumberFile, " " + kNewerVersion + " ");
  SplashWindow* splash = ShowSplash();
  const QString own = splash->lblCopyright()->text();
  auto window = CheckInWindow();
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(programState().windows.updateWindowOpen, -1);
  EXPECT_EQ(window->windowTitle(), "Updates available...");
  // The text as received, blanks and all.
  EXPECT_EQ(window->lblUpdate()->text(), "An update to version  7.5.7  is available...");
  EXPECT_TRUE(window->cmdUpdate()->isVisible());
  EXPECT_TRUE(window->cmdCancel()->isVisible());
  EXPECT_EQ(window->cmdUpdate()->text(), "Download  Update");
  EXPECT_EQ(window->cmdCancel()->text(), "Cancel");
  EXPECT_TRUE(window->isModal());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(splash->lblCopyright()->text(), own);

  QSignalSpy ended(window.get(), &UpdateWindow::ended);
  QTest::mouseClick(window->cmdCancel(), Qt::LeftButton);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_EQ(server.requests(), QStringList{LatestVersionNumberFile});
}

// The version text is taken only from the server's own host: a redirect on it is followed,
// one to another host (here the same machine under another name) fails the check unseen.
TEST_F(UpdateCheckTest, TheVersionTextStaysOnTheServersHost) {
  const QByteArray elsewhere =
      QStringLiteral("http://localhost:%1/other.txt").arg(QUrl(server.base()).port()).toUtf8();
  server.serve("/other.txt", "7.9.9");
  server.serve("/moved.txt", kNewerVersion);
  struct Case {
    QByteArray location;
    bool offered;
  };
  for (const Case& c : {Case{(server.base() + "/moved.txt").toUtf8(), true}, Case{elsewhere, false}}) {
    SCOPED_TRACE(c.location.toStdString());
    server.serve(LatestVersionNumberFile, LocalHttpServer::Answer{302, {}, false, c.location});
    auto window = CheckInWindow();
    EXPECT_EQ(window->isVisible(), c.offered);
    if (c.offered) {
      EXPECT_EQ(window->lblUpdate()->text(), "An update to version 7.5.7 is available...");
      window->close();
    }
  }
  EXPECT_FALSE(server.requests().contains("/other.txt"));
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(UpdateCheckTest, StartUpWaitsForTheOfferedWindow) {
  server.serve(LatestVersionNumberFile, kNewerVersion);
  bool wasOffered = false;
  // The user closes the offer once it is up.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    UpdateWindow* window = CurrentUpdateWindow();
    if (window && window->isVisible()) {
      wasOffered = true;
      window->close();
    }
  });
  poll.start(10);
  RunCheck();
  EXPECT_TRUE(wasOffered);
  EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  EXPECT_EQ(CurrentUpdateWindow(), nullptr);
}

TEST_F(UpdateCheckTest, TheSplashShowsTheHintAndItsOkAbortsTheCheck) {
  server.serve(LatestVersionNumberFile, kNewerVersion);
  SplashWindow* splash = ShowSplash();
  auto window = std::make_unique<UpdateWindow>(nullptr, [] {});
  QSignalSpy ended(window.get(), &UpdateWindow::ended);
  window->load();
  EXPECT_EQ(programState().windows.updateWindowOpen, -1);
  EXPECT_EQ(splash->lblCopyright()->text(), kHint);
  splash->dismiss();  // within the 0.2-second wait
  EXPECT_EQ(ended.count(), 1);
  EXPECT_FALSE(window->loaded());
  EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  EXPECT_EQ(CurrentSplash(), nullptr);
  QTest::qWait(400);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace bq::test
