/*
 * Tests for the numbered status bar: panels are addressed from 1 up to the count the bar is built
 * with, each panel is a direct QLabel child laid out in number order, a number outside that range
 * throws a ProgramError carrying kErrSubscript, and every label shows its text as plain text. Each
 * test first makes sure a Qt application exists, since widgets need one.
 */
#include "platform/panel_status_bar.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/errors.h"
#include "support/qt_application.h"

namespace bq {
namespace {

TEST(PanelStatusBar, PanelsAreNumberedFromOne) {
  test::EnsureQtApplication();
  PanelStatusBar bar("firstMoonBar", kMoonBarPanels);
  EXPECT_EQ(bar.objectName(), "firstMoonBar");
  ASSERT_EQ(bar.panelCount(), 8);
  bar.setPanelText(1, "Azi. moon = 12.5 deg.");
  bar.setPanelText(8, "Jerusalem");
  EXPECT_EQ(bar.panelText(1), "Azi. moon = 12.5 deg.");
  EXPECT_EQ(bar.panelText(8), "Jerusalem");
  // A panel that was never set reads back as an empty text.
  EXPECT_EQ(bar.panelText(2), "");
  // Laid out left to right in their numbers' order.
  const QList<QLabel*> labels = bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(labels.size(), 8);
  EXPECT_EQ(labels.front()->text(), "Azi. moon = 12.5 deg.");
  EXPECT_EQ(labels.back()->text(), "Jerusalem");
}

TEST(PanelStatusBar, NumbersOutsideTheBarAreSubscriptErrors) {
  test::EnsureQtApplication();
  PanelStatusBar bar("firstSunBar", kSunBarPanels);
  for (int index : {0, -1, 8}) {
    try {
      bar.setPanelText(index, "x");
      // Reached only when setPanelText did not throw; the failing index goes into the message.
      ADD_FAILURE() << index;
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.number(), kErrSubscript);
    }
  }
  // Reading panel 7 does not throw while 8 does, so the sun bar's last panel is 7.
  EXPECT_NO_THROW(bar.panelText(7));
}

TEST(PanelStatusBar, TextsArePlain) {
  test::EnsureQtApplication();
  PanelStatusBar bar("secondMoonBar", kMoonBarPanels);
  bar.setPanelText(8, "<b>Place</b>");
  // All labels, nested ones too, so the markup in panel 8 cannot be rendered as rich text
  // anywhere.
  for (const QLabel* label : bar.findChildren<QLabel*>()) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(bar.panelText(8), "<b>Place</b>");
}

}  // namespace
}  // namespace bq
