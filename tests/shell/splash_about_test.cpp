// The splash window and the about box.
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/about_box.h"
#include "shell/splash_window.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

// Same fixture under its own name, so these tests are reported as SplashTest.
class SplashTest : public ShellTest {};

// Returns the text of the child label with this object name. The label must exist, since the
// pointer from findChild is used directly.
QString LabelText(QWidget* window, const char* name) {
  return window->findChild<QLabel*>(name)->text();
}

TEST_F(SplashTest, ShowsTheProgramAndItsVersionOnTop) {
  SplashWindow* splash = ShowSplash();
  // -1 marks the splash as open and 0 as closed, as the other window flags do in these tests.
  EXPECT_EQ(programState().windows.splashWindowOpen, -1);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(LabelText(splash, "titleLabel"), "Brell Quarnet");
  EXPECT_EQ(LabelText(splash, "lblVersion"), "Version 7.5.6");
  EXPECT_TRUE(LabelText(splash, "lblCopyright").endsWith(QString::number(QDate::currentDate().year())));
  EXPECT_FALSE(LabelText(splash, "noticeLabel").isEmpty());
  EXPECT_TRUE(splash->findChild<QPushButton*>("cmdOK")->isVisible());
}

// Both a Space key on OK and a click on the backdrop close the splash. After each close,
// CurrentSplash is null and the flag is 0. The ShowSplash in between must build a new splash and
// set the flag again.
TEST_F(SplashTest, AKeyOrAClickClosesItAndTheNextShowLoadsAFreshOne) {
  SplashWindow* splash = ShowSplash();
  QTest::keyClick(splash->findChild<QPushButton*>("cmdOK"), Qt::Key_Space);
  EXPECT_EQ(programState().windows.splashWindowOpen, 0);
  EXPECT_EQ(CurrentSplash(), nullptr);
  splash = ShowSplash();  // as the preference reader brings it back
  EXPECT_EQ(programState().windows.splashWindowOpen, -1);
  QTest::mouseClick(splash->findChild<QWidget*>("backdrop"), Qt::LeftButton);
  EXPECT_EQ(CurrentSplash(), nullptr);
  EXPECT_EQ(programState().windows.splashWindowOpen, 0);
}

TEST_F(SplashTest, OkClosesTheUpdateWindowToo) {
  FakeWindow& update = Register("VortaUpdatefrm", &programState().windows.updateWindowOpen);
  windowRegistry().load("VortaUpdatefrm");
  SplashWindow* splash = ShowSplash();
  splash->dismiss();
  EXPECT_FALSE(update.widget);
  EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  EXPECT_EQ(CurrentSplash(), nullptr);
}

// The menu item and openAboutBox both lead to a single box, which is checked both by pointer and
// by counting children. The box is not modal, and both Escape and Return close it and clear
// CurrentAboutBox.
TEST_F(SplashTest, AboutBoxOpenedTwiceIsOneBox) {
  window->menuItem("aboutbrellquarnetfm")->trigger();
  AboutBox* about = CurrentAboutBox();
  ASSERT_TRUE(about);
  window->openAboutBox();
  EXPECT_EQ(CurrentAboutBox(), about);
  EXPECT_EQ(window->findChildren<AboutBox*>().size(), 1);
  EXPECT_EQ(about->windowTitle(), "About Brell Quarnet");
  EXPECT_EQ(LabelText(about, "lblTitle"), "Brell Quarnet");
  EXPECT_EQ(LabelText(about, "lblVersion"), "Version 7.5.6");
  EXPECT_EQ(LabelText(about, "lblDescription"),
            "Use this program to master the concept of the new moons both according to sugios "
            "in Shas as well as according to science.");
  EXPECT_TRUE(about->findChild<QLabel*>("lblDescription")->isVisible());
  EXPECT_FALSE(LabelText(about, "lblDisclaimer").isEmpty());
  EXPECT_FALSE(about->isModal());
  QTest::keyClick(about, Qt::Key_Escape);
  EXPECT_EQ(CurrentAboutBox(), nullptr);
  window->openAboutBox();
  QTest::keyClick(CurrentAboutBox(), Qt::Key_Return);
  EXPECT_EQ(CurrentAboutBox(), nullptr);
}

// The backdrop's horizon curve rises to 237 of its 320 pixels of height (stretched with the
// box); every text of the box stays above it, at the usual size of letters and at 150 %.
TEST_F(SplashTest, TheAboutBoxTextsStayAboveTheHorizon) {
  window->openAboutBox();
  AboutBox* about = CurrentAboutBox();
  ASSERT_TRUE(about);
  // The fonts are multiplied in place, so the second pass scales the first pass's result (times
  // 1.0), giving 150 % of the original size.
  for (const double scaling : {1.0, 1.5}) {
    for (QLabel* label : about->findChildren<QLabel*>()) {
      QFont font = label->font();
      font.setPointSizeF(font.pointSizeF() * scaling);
      label->setFont(font);
    }
    QApplication::processEvents();  // the box lays itself out again
    // The horizon scales with the box: at a height of 320 it lies at 237, and a box 640 high puts
    // it at 474.
    const double horizon = about->height() * 237.0 / 320;
    for (const QLabel* label : about->findChildren<QLabel*>()) {
      const QRect box(label->mapTo(about, QPoint(0, 0)), label->size());
      EXPECT_LT(box.bottom(), horizon) << label->objectName().toStdString() << " at " << scaling;
      // A label at least as tall as its text needs at its current width shows every wrapped line;
      // a shorter one would cut the bottom off.
      EXPECT_GE(label->height(), label->heightForWidth(label->width()))
          << label->objectName().toStdString() << " cut at " << scaling;
    }
  }
}

}  // namespace
}  // namespace bq::test
