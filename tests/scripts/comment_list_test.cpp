// The comment list as a user reads it, in both kinds of rows (each line wrapped to the list's
// width, and rows of one text line): a Hebrew line cut at its end, a row taller than
// the list, and the keys Home and End.
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <map>

#include "platform/text_encoding.h"
#include "scripts/comment_list.h"
#include "scripts/script_loader.h"
#include "scripts_fixture.h"
#include "support/png_for_viewing.h"

namespace bq::test {
namespace {

constexpr const char* kClosing = "(You can close this window by double clicking on a text line.)";
// "Sun and a new molad": wide letters, none of them reaching below the line.
constexpr const char* kHebrewWords = "שמש ומולד חדש ";

// The colour most of a painted row has: its background.
QRgb Background(const QImage& row) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < row.height(); ++y)
    for (int x = 0; x < row.width(); ++x) ++counts[row.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
           return a.second < b.second;
         })->first;
}

// Where the ink of one text line of a painted row lies: for each column, the topmost pixel of
// the line's pixel rows that differs from the row's background.
struct LineInk {
  // The text line whose ink starts at the row's topmost ink (`first`) or ends at its
  // bottommost (else), `height` pixels high (a text line's height less two pixels, so that no
  // ink of the next line, or of the one before, is in it).
  LineInk(const QImage& row, bool first, int height) : tops(std::size_t(row.width()), INT_MAX) {
    const QRgb background = Background(row);
    auto inked = [&](int y) {
      for (int x = 0; x < row.width(); ++x)
        if (row.pixel(x, y) != background) return true;
      return false;
    };
    int from = 0, to = row.height() - 1;
    while (from < to && !inked(from)) ++from;
    while (to > from && !inked(to)) --to;
    if (first)
      to = std::min(to, from + height - 1);
    else
      from = std::max(from, to - height + 1);
    for (int y = from; y <= to; ++y)
      for (int x = 0; x < row.width(); ++x)
        if (row.pixel(x, y) != background) {
          tops[std::size_t(x)] = std::min(tops[std::size_t(x)], y);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
  }
  int leftmost() const {
    return int(std::find_if(tops.begin(), tops.end(), [](int t) { return t != INT_MAX; }) -
               tops.begin());
  }
  int rightmost() const {
    return int(std::find_if(tops.rbegin(), tops.rend(), [](int t) { return t != INT_MAX; })
                   .base() -
               tops.begin()) - 1;
  }
  // Whether any of columns `from` to `to` has ink in the upper half of the line's ink, where
  // letters reach and the dots of "…", sitting on the line, do not.
  bool tall(int from, int to) const {
    for (int x = std::max(0, from); x <= std::min(to, int(tops.size()) - 1); ++x)
      if (tops[std::size_t(x)] <= (top + bottom) / 2) return true;
    return false;
  }

  std::vector<int> tops;
  int top = INT_MAX, bottom = -1;
};

class CommentListTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    StartWithCommentsWaiting();  // nothing is selected or scrolled by the reading
  }
  // Plays a comment of `lines` in the lower pane's list until the list shows them.
  CommentList* Show(const std::vector<std::string>& lines) {
    std::vector<std::string> script{"BrellQuarnet Script File", "[Comments]", " 0"};
    script.insert(script.end(), lines.begin(), lines.end());
    script.push_back(kClosing);
    EXPECT_EQ(LoadScriptFile(WriteLines("comment.sci", script)), 0);
    Run("mnuRunScript_Click");
    CommentList* list = window->list(1);
    EXPECT_TRUE(WaitUntil([&] { return list->isVisible() && RowRect(list, 0).isValid(); }));
    return list;
  }
  static QRect RowRect(CommentList* list, int row) {
    return list->visualRect(list->model()->index(row, 0));
  }
  // The part of `row` that the list shows, as painted; a person can look at the whole list
  // as `name`.
  static QImage Painted(CommentList* list, int row, const QString& name) {
    const QImage shown = list->viewport()->grab().toImage();
    SaveForViewing(shown, name);
    const QRect part = RowRect(list, row) & list->viewport()->rect();
    const qreal ratio = shown.devicePixelRatio();
    return shown.copy(QRect(int(part.x() * ratio), int(part.y() * ratio),
                            int(part.width() * ratio), int(part.height() * ratio)));
  }
  // Turns the mouse wheel one step towards the user over the list until the bottom edge of
  // `row` is in view, at most a hundred steps.
  static void WheelToTheBottomOf(CommentList* list, int row) {
    for (int step = 0; step < 100 && RowRect(list, row).bottom() >= list->viewport()->height();
         ++step) {
      const QPointF at = list->viewport()->rect().center();
      QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(),
                        QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(list->viewport(), &wheel);
    }
  }
  void Close(CommentList* list) {
    emit list->doubleClicked(list->model()->index(0, 0));
    ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  }
};

// A long Hebrew line, a long line of wide Latin letters and short lines: tens (wrapped rows:
// the long lines, cut to what the list can show, wrap taller than the list where the font has
// their letters) or thousands (rows of one text line: the long lines are cut at the list's
// edge). The Hebrew line starts at the list's right edge and ends, cut, with the dots of "…"
// at the left of its last text line; the wheel scrolls the list until the bottom edge of each
// row shows; End goes to the last row and Home to the first. The script is in Windows-1255 in
// one case and in UTF-8 in the other.
TEST_F(CommentListTest, AHebrewLineIsCutAtItsEndRowsAreScrolledThroughAndHomeAndEndGoToTheEnds) {
  const struct {
    const char* name;
    int shortLines;
    TextEncoding encoding;
    bool wrapped;
  } cases[] = {
      {"wrapped rows, Windows-1255", 30, TextEncoding::Windows1255, true},
      {"rows of one line, UTF-8", 2500, TextEncoding::Utf8, false},
  };
  std::string hebrew, wide;
  for (int k = 0; k < 200; ++k) {
    hebrew += kHebrewWords;
    wide += "WWWW ";
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = EncodeText(hebrew, c.encoding);
    ASSERT_EQ(line == hebrew, c.encoding == TextEncoding::Utf8);
    std::vector<std::string> lines{line, wide};
    lines.insert(lines.end(), std::size_t(c.shortLines), "x");
    CommentList* list = Show(lines);
    ASSERT_EQ(list->count(), c.shortLines + 3);
    ASSERT_EQ(list->wordWrap(), c.wrapped);
    ASSERT_TRUE(list->text(0).isRightToLeft());
    const QString name = QString("comment_list_%1_").arg(c.wrapped ? "wrapped" : "one_line");

    const QFontMetrics metrics(list->font());
    const qreal ratio = list->viewport()->devicePixelRatioF();
    const int lineHeight = int(metrics.height() * ratio) - 2;
    const int dots = std::max(1, int(metrics.horizontalAdvance(QChar(0x2026)) * ratio / 2));
    const int slack = int(metrics.averageCharWidth() * ratio);  // the margin, a side bearing
    ASSERT_EQ(RowRect(list, 0).top(), 0);
    // The Hebrew line's first text line: ink at the right edge, a letter reaching up there.
    const LineInk first(Painted(list, 0, name + "first"), true, lineHeight);
    ASSERT_GE(first.rightmost(), 0);
    EXPECT_GE(first.rightmost(), int(first.tops.size()) - 1 - slack);
    EXPECT_TRUE(first.tall(first.rightmost() - dots, first.rightmost()));
    // Its last text line: the dots of "…" first from the left, letters after them.
    WheelToTheBottomOf(list, 0);
    ASSERT_GE(RowRect(list, 0).bottom(), 0);
    ASSERT_LT(RowRect(list, 0).bottom(), list->viewport()->height());
    const LineInk last(Painted(list, 0, name + "last"), false, lineHeight);
    ASSERT_GE(last.rightmost(), 0);
    EXPECT_FALSE(last.tall(last.leftmost(), last.leftmost() + dots - 1));
    EXPECT_TRUE(last.tall(last.leftmost() + dots, last.rightmost()));

    // The wide line, scrolled through to its bottom edge.
    if (c.wrapped) {
      EXPECT_GT(RowRect(list, 1).height(), list->viewport()->height());
    }
    WheelToTheBottomOf(list, 1);
    EXPECT_GE(RowRect(list, 1).bottom(), 0);
    EXPECT_LT(RowRect(list, 1).bottom(), list->viewport()->height());

    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentIndex().row(), list->count() - 1);
    EXPECT_TRUE(list->viewport()->rect().contains(RowRect(list, list->count() - 1)));
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(RowRect(list, 0).top(), 0);
    Close(list);
  }
}

}  // namespace
}  // namespace bq::test
