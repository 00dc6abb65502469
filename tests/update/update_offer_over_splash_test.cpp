// The update offer over the splash at the program's own start-up. Clicks and keys go through
// the window system's queue, where a modal window holds back the input of the windows it
// blocks: the splash's OK closes the offer and the splash and start-up goes on; the splash
// clicked or brought forward, or the offer dragged onto the splash, leaves the offer in front
// with the keyboard and the splash behind it, still kept on top; the offer's own buttons and
// Escape still answer it.
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/preferences_store.h"
#include "shell/splash_window.h"
#include "shell/wired_program_fixture.h"
#include "update/update_window.h"
#include "update_fixture.h"

namespace bq::test {
namespace {

constexpr int kShowingMs = 5000;  // how long a window may take to show and take the keyboard
const QByteArray kInstallerPath = "/files/setup.exe";

// Whether a window is held back by a modal window, as the window system is told.
class BlockedWatch : public QObject {
 public:
  explicit BlockedWatch(QWidget& window) { window.installEventFilter(this); }
  bool blocked = false;
  bool everBlocked = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked = everBlocked = true;
    if (event->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
};

// The windows the program raises or lowers, in order: the offscreen window system keeps no
// stack, so this is what a test can see of one.
class RestackWatch : public QObject {
 public:
  void watch(QWidget& window) { window.installEventFilter(this); }  // once, however often called
  std::vector<QObject*> restacked;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) restacked.push_back(watched);
    return false;
  }
};

// Whether the window system is told to keep `window` on top.
bool KeptOnTop(const QWidget& window) {
  return window.windowHandle() &&
         window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// With the splash up beside the offer: it is still kept on top (above the main window), and
// it was sent back after the offer last came forward, so that it is behind the offer wherever
// the offer stands.
bool SplashBehindOffer(const RestackWatch& watch, const QWidget& offer, const QWidget* splash) {
  if (!splash) return true;
  const auto& order = watch.restacked;
  return KeptOnTop(*splash) && !order.empty() && order.back() == splash &&
         std::find(order.begin(), order.end(), &offer) != order.end();
}

// A click of the left button on `control`, delivered to its window as the window system
// delivers it.
void ClickThroughWindow(QWidget& control, QPoint at = {}) {
  QWidget* window = control.window();
  if (at.isNull()) at = control.rect().center();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, at));
}

// A key pressed where the keyboard is.
void PressWhereTheKeyboardIs(Qt::Key key) {
  if (QWindow* focus = QGuiApplication::focusWindow()) QTest::keyClick(focus, key);
}

// The window manager's part of a click on a window: it comes to the front and is activated.
void BringForward(QWidget& window) {
  window.raise();
  window.activateWindow();
}

// What the user does while the offer waits, and what stays on screen afterwards.
struct OfferCase {
  const char* name;
  bool splashUp;  // false: the splash is closed by a click while the version is fetched
  std::function<void(SplashWindow* splash, UpdateWindow& offer)> act;
  bool offerStays;   // still waiting for an answer, in front with the keyboard
  bool splashStays;  // the splash still up once start-up has gone on
};

void ClickOnThePicture(SplashWindow& splash) {
  ClickThroughWindow(*splash.findChild<QWidget*>("backdrop"), QPoint(5, 5));
}

void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

// What the test saw from inside the update check, while start-up waited for it.
struct Seen {
  bool offerUp = false;       // the offer came up, over the splash when it is up
  bool offerModal = false;
  bool offerClearOfSplash = false;  // no part of the offer under the splash
  bool mainBlocked = false;   // the main window held back while the offer waits
  bool offerAfter = false;    // the offer still up after the user's action
  bool offerInFront = false;  // kept on top, the active window, with the keyboard
  bool splashAfter = false;   // the splash still up after the user's action
  bool splashBehind = false;  // the splash behind the offer, up and after the action
  bool escapeEnded = false;   // Escape where the keyboard is ended a remaining offer
};

class UpdateOfferOverSplashTest : public WiredProgramTest,
                                  public ::testing::WithParamInterface<OfferCase> {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();
    server = std::make_unique<LocalHttpServer>();
    server->serve(LatestVersionNumberFile, kNewerVersion);
    server->serve(LatestVersionPathFile, (server->base() + kInstallerPath).toUtf8());
    server->serve(kInstallerPath, QByteArray(2000, 'x'));
    SaveTheSettings(Preferences{});
    SaveSetting(kProjectSettings, "Options", "Automatic updates", "1");
    SaveSetting(kProjectSettings, kUpdateServerSection, kUpdateServerValue,
                server->base().toStdString());
  }

  // Runs start-up; once the offer is up over the splash, `act` does what the user does.
  // Returns what was seen meanwhile; start-up has gone on when it returns.
  Seen StartAndAnswer(const OfferCase& c) {
    Seen seen;
    BlockedWatch mainWatch(*window);
    RestackWatch restacks;
    QTimer::singleShot(0, [&] {
      if (!c.splashUp && CurrentSplash()) ClickOnThePicture(*CurrentSplash());
      UpdateWindow* offer = nullptr;
      seen.offerUp = QTest::qWaitFor(
          [&] {
            offer = CurrentUpdateWindow();
            // Watched from their loading, long before the offer shows.
            if (offer) restacks.watch(*offer);
            if (CurrentSplash()) restacks.watch(*CurrentSplash());
            return offer && offer->isVisible() && QApplication::activeWindow() == offer;
          },
          kShowingMs);
      SplashWindow* splash = CurrentSplash();
      if (!seen.offerUp || (splash && splash->isVisible()) != c.splashUp) {
        seen.offerUp = false;
        if (offer) offer->reject();
        return;
      }
      seen.offerModal = offer->isModal();
      seen.offerClearOfSplash =
          !splash || !offer->frameGeometry().intersects(splash->frameGeometry());
      seen.mainBlocked = mainWatch.blocked;
      seen.splashBehind = SplashBehindOffer(restacks, *offer, splash);
      c.act(splash, *offer);
      QCoreApplication::processEvents();
      seen.offerAfter = offer->loaded() && offer->isVisible();
      seen.splashAfter = CurrentSplash() && CurrentSplash()->isVisible();
      if (!seen.offerAfter) return;
      seen.splashBehind &= SplashBehindOffer(restacks, *offer, CurrentSplash());
      seen.offerInFront =
          QTest::qWaitFor([&] { return QApplication::activeWindow() == offer; }, kShowingMs) &&
          offer->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
          QApplication::focusWidget() && offer->isAncestorOf(QApplication::focusWidget());
      PressWhereTheKeyboardIs(Qt::Key_Escape);
      seen.escapeEnded = !offer->loaded() && !offer->isVisible();
      if (!seen.escapeEnded) offer->reject();  // so that start-up goes on
    });
    messages->answers.push_back(MessageBoxes::Answer::No);  // install a downloaded update?
    EXPECT_TRUE(StartProgram());
    EXPECT_TRUE(mainWatch.everBlocked);
    EXPECT_FALSE(mainWatch.blocked) << "the main window still held back";
    return seen;
  }

  std::unique_ptr<LocalHttpServer> server;
  OpenedUrls desktop;
};

TEST_P(UpdateOfferOverSplashTest, TheUserAnswersAndStartUpGoesOn) {
  const OfferCase& c = GetParam();
  const Seen seen = StartAndAnswer(c);
  ASSERT_TRUE(seen.offerUp) << "no offer, or the splash not as expected";
  EXPECT_TRUE(seen.offerModal);
  EXPECT_TRUE(seen.offerClearOfSplash);
  EXPECT_TRUE(seen.mainBlocked);
  EXPECT_TRUE(seen.splashBehind);
  EXPECT_EQ(seen.offerAfter, c.offerStays);
  EXPECT_EQ(seen.offerInFront, c.offerStays);
  EXPECT_EQ(seen.escapeEnded, c.offerStays);
  EXPECT_EQ(seen.splashAfter, c.splashStays);
  // Start-up went on: the first display is drawn and nothing holds the main window back.
  EXPECT_EQ(programState().windows.startingUp, 0);
  EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  EXPECT_EQ(CurrentUpdateWindow(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(window->statusBarNumber(2)->panelText(6),
            "time: " + QString::fromStdString(programState().instant.displayedTime));
  EXPECT_EQ(CurrentSplash() != nullptr, c.splashStays);
  if (CurrentSplash()) {
    EXPECT_TRUE(KeptOnTop(*CurrentSplash()));
  }
  EXPECT_EQ(programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UpdateOfferOverSplashTest,
    ::testing::Values(
        OfferCase{"TheSplashsOk", true,
                  [](SplashWindow* splash, UpdateWindow&) {
                    ClickThroughWindow(*splash->findChild<QPushButton*>("cmdOK"));
                  },
                  false, false},
        // The click closes the splash, as a click on its picture always does.
        OfferCase{"AClickOnTheSplashsPicture", true,
                  [](SplashWindow* splash, UpdateWindow&) {
                    BringForward(*splash);
                    ClickOnThePicture(*splash);
                  },
                  true, false},
        // As a click on its title bar does.
        OfferCase{"TheSplashBroughtForward", true,
                  [](SplashWindow* splash, UpdateWindow&) { BringForward(*splash); }, true,
                  true},
        // As a window manager moves a window dragged by its title bar.
        OfferCase{"TheOfferDraggedOntoTheSplash", true,
                  [](SplashWindow* splash, UpdateWindow& offer) {
                    QRect onTheSplash = offer.frameGeometry();
                    onTheSplash.moveCenter(splash->frameGeometry().center());
                    offer.windowHandle()->setFramePosition(onTheSplash.topLeft());
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return offer.frameGeometry() == onTheSplash; }, kShowingMs));
                  },
                  true, true},
        OfferCase{"TheOffersCancel", true,
                  [](SplashWindow*, UpdateWindow& offer) { ClickThroughWindow(*offer.cmdCancel()); },
                  false, true},
        OfferCase{"Escape", true,
                  [](SplashWindow*, UpdateWindow&) { PressWhereTheKeyboardIs(Qt::Key_Escape); },
                  false, true},
        OfferCase{"EscapeWithoutTheSplash", false,
                  [](SplashWindow*, UpdateWindow&) { PressWhereTheKeyboardIs(Qt::Key_Escape); },
                  false, false},
        // The download closes the offer, and the splash before its question (answered No).
        OfferCase{"TheOffersDownload", true,
                  [](SplashWindow*, UpdateWindow& offer) {
                    ClickThroughWindow(*offer.cmdUpdate());
                    (void)QTest::qWaitFor([] { return !CurrentSplash(); }, kShowingMs);
                  },
                  false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bq::test
