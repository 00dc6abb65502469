// The places window's GPS buttons while it stays open: a fix gained enables them, a fix lost,
// the receiver taken away or a disconnection disables them, and a click on one then copies
// nothing. The second follows its column's group as the split screen switches.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <utility>

#include "dialogs/places_dialog.h"
#include "gps/gps_connection_fixture.h"

namespace bq::test {
namespace {

using Enabled = std::pair<bool, bool>;  // the first place's GPS button, the second's

class PlacesGpsButtonsTest : public GpsConnectionTest {
 protected:
  Enabled ButtonsEnabled() const {
    return {places->gpsButton(0)->isEnabled(), places->gpsButton(1)->isEnabled()};
  }
  QString Longitude(int place) const {
    return places->box(place, PlacesController::kLongitude)->text();
  }
  // A click on each GPS button, as the user gives it.
  void ClickBothGpsButtons() const {
    for (int place : {0, 1}) QTest::mouseClick(places->gpsButton(place), Qt::LeftButton);
  }

  QPointer<PlacesDialog> places;
};

TEST_F(PlacesGpsButtonsTest, TheyFollowTheFixWhileTheWindowIsOpen) {
  places = OpenFromMenu<PlacesDialog>("mnuLocation", "brellplacefm");
  ASSERT_TRUE(places);
  const bool split = window->isItemChecked("cmdSplitScreen");
  const Enabled none{false, false}, withFix{true, split};
  EXPECT_EQ(ButtonsEnabled(), none);
  Item("mnuGPS")->trigger();
  EXPECT_EQ(ButtonsEnabled(), none) << "connected, no fix yet";

  receiver.send(kFix + kPosition);
  ASSERT_TRUE(Eventually([&] { return ButtonsEnabled() == withFix; }))
      << "a fix gained while the window is open";
  QTest::mouseClick(places->gpsButton(0), Qt::LeftButton);
  EXPECT_EQ(Longitude(0), "11.51667");  // 11 degrees 31 minutes east

  // The second button is of the second place's group.
  Item("cmdSplitScreen")->trigger();
  EXPECT_EQ(ButtonsEnabled(), (Enabled{true, !split}));
  Item("cmdSplitScreen")->trigger();
  EXPECT_EQ(ButtonsEnabled(), withFix);

  receiver.send(kNoFix);
  ASSERT_TRUE(Eventually([&] { return ButtonsEnabled() == none; })) << "status V";
  receiver.send(kFix);
  ASSERT_TRUE(Eventually([&] { return ButtonsEnabled() == withFix; })) << "status A again";

  // The first place's longitude typed over the fix's; the receiver taken away.
  QLineEdit* longitude = places->box(0, PlacesController::kLongitude);
  QTest::mouseClick(longitude, Qt::LeftButton);
  QTest::keyClick(longitude, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(longitude, "10");
  const QString secondLongitude = Longitude(1);
  receiver.hangUp();
  ASSERT_TRUE(Eventually([&] { return ButtonsEnabled() == none; })) << "the receiver went";
  ClickBothGpsButtons();
  EXPECT_EQ(Longitude(0), "10");
  EXPECT_EQ(Longitude(1), secondLongitude);

  // Plugged in again before the restart looks for it: its fix reaches the window still open.
  PseudoTerminal again;
  ASSERT_FALSE(again.path().empty());
  ports[1] = again.path();
  ASSERT_TRUE(Eventually([&] { return scans == 2; }));
  EXPECT_EQ(ButtonsEnabled(), none) << "the reader loaded afresh has no fix";
  again.send(kFix);
  ASSERT_TRUE(Eventually([&] { return ButtonsEnabled() == withFix; })) << "found again";
  QTest::mouseClick(places->gpsButton(0), Qt::LeftButton);
  EXPECT_EQ(Longitude(0), "11.51667");

  // Disconnected by the menu.
  QTest::keyClick(longitude, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(longitude, "10");
  messages->answers = {MessageBoxes::Answer::Yes};
  Item("mnuGPS")->trigger();
  EXPECT_EQ(messages->texts.back(), "This will disconnect the GPS, proceed?...");
  EXPECT_EQ(ButtonsEnabled(), none) << "disconnected";
  ClickBothGpsButtons();
  EXPECT_EQ(Longitude(0), "10");
  EXPECT_EQ(Longitude(1), secondLongitude);
  ASSERT_TRUE(places && places->isVisible());
}

}  // namespace
}  // namespace bq::test
