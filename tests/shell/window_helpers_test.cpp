// Centring a window on the main window, and showing the place names (in the orientation
// window too: see the settings windows' tests).
#include <QLabel>

#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "platform/window_tools.h"
#include "shell/window_helpers.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

TEST(CenteredPosition, CentresOnTheMainWindowIn32Bits) {
  struct Case {
    const char* what;
    TwipsRect main;
    double width, height;
    std::optional<QPoint> expected;
  };
  // The dialog's corner is the main window's corner plus half the difference in size: 1500 +
  // (12000 - 4500) / 2 = 5250 and 1200 + (9000 - 3000) / 2 = 4200, and it goes negative when the
  // dialog is the larger one; 2.5 and 1.5 both round to 2, and a corner that does not fit in 32
  // bits gives no position.
  const Case cases[] = {
      {"inside the main window", {1500, 1200, 12000, 9000}, 4500, 3000, QPoint(5250, 4200)},
      {"larger than the main window", {0, 0, 3000, 3000}, 6000, 4500, QPoint(-1500, -750)},
      // A main window on a second monitor, past 32767 twips: still centred.
      {"beyond the 16-bit range", {40000, 35000, 12000, 9000}, 4500, 3000,
       QPoint(43750, 38000)},
      {"halves round to even", {0, 0, 5, 3}, 0, 0, QPoint(2, 2)},
      {"beyond the 32-bit range", {2147483000.0, 0, 3000, 3000}, 0, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CenteredPosition(c.main, c.width, c.height), c.expected) << c.what;
}

class HelpersTest : public ShellTest {};

TEST_F(HelpersTest, CentreOnMainWindowMovesADialogOverTheMainWindow) {
  window->showNormal();
  window->setGeometry(300, 200, 600, 400);
  QWidget dialog(nullptr, Qt::Dialog);
  dialog.resize(200, 100);
  centreOnMainWindow(dialog);
  const QRect main = window->frameGeometry();
  // The dialog is centred on the main window's frame geometry, borders and title bar included, in
  // pixels.
  EXPECT_EQ(dialog.pos(), QPoint(main.left() + main.width() / 2 - 100,
                                 main.top() + main.height() / 2 - 50));
}

TEST_F(HelpersTest, RenewPlacesShowsTheNamesEverywhereAndRedraws) {
  std::vector<std::string> calls;
  // The hooks record their calls so that the order of the redraws can be checked as well as the
  // names.
  shellHooks().orbitCoord = [&](std::int16_t place) { calls.push_back("orbit" + std::to_string(place)); };
  shellHooks().ephemerals = [&] { calls.push_back("draw"); };
  programState().place1.name = "Jerusalem";
  programState().place2.name = "";

  RenewPlaces();
  EXPECT_EQ(window->firstPlaceLabel()->text(), "Jerusalem");
  EXPECT_EQ(window->secondPlaceLabel()->text(), "");
  EXPECT_EQ(window->secondPlaceLabel()->width(), 1);  // 20 twips
  const int textPixels = window->firstPlaceLabel()->fontMetrics().horizontalAdvance("Jerusalem");
  // Each label is 2.2 times its text's width in twips plus 20 twips, rounded to pixels: a
  // 100-pixel name gives (3300 + 20) / 15, which is 221 pixels.
  EXPECT_EQ(window->firstPlaceLabel()->width(), int(std::nearbyint((textPixels * 15 * 2.2 + 20) / 15)));
  EXPECT_EQ(window->statusBarNumber(2)->panelText(8), "Jerusalem");
  EXPECT_EQ(window->statusBarNumber(3)->panelText(8), "");
  // Both places' orbit coordinates are renewed, first place then second, before the one redraw.
  EXPECT_EQ(calls, (std::vector<std::string>{"orbit1", "orbit2", "draw"}));
}

}  // namespace
}  // namespace bq::test
