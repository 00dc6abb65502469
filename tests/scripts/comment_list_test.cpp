// The comment list as a user reads it, in both kinds of rows (each line wrapped to the list's
// width, and rows of one text line): long lines whole or cut at their end, rows taller than
// the list, the keys Home, End, PageDown and PageUp, and a second block.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <utility>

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
// A row of text three pages of the list long, among rows given in widths of the list.
constexpr double kTall = -1;

// The colour most of a painted row has: its background.
QRgb Background(const QImage& row) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < row.height(); ++y)
    for (int x = 0; x < row.width(); ++x) ++counts[row.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
           return a.second < b.second;
         })->first;
}

// The runs of pixel rows of a painted row that have ink, as [top, bottom]: one for each text
// line of letters that reach neither above nor below the others.
std::vector<std::pair<int, int>> InkedRuns(const QImage& row) {
  const QRgb background = Background(row);
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < row.height(); ++y) {
    bool inked = false;
    for (int x = 0; x < row.width() && !inked; ++x) inked = row.pixel(x, y) != background;
    if (!inked) continue;
    if (!runs.empty() && runs.back().second == y - 1)
      runs.back().second = y;
    else
      runs.push_back({y, y});
  }
  return runs;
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
  // Plays comment blocks of `blocks` for the first place; returns the list once it shows the
  // first block.
  CommentList* Show(const std::vector<std::vector<std::string>>& blocks) {
    std::vector<std::string> script{"BrellQuarnet Script File"};
    for (const auto& lines : blocks) {
      script.insert(script.end(), {"[Comments]", " 0"});
      script.insert(script.end(), lines.begin(), lines.end());
      script.push_back(kClosing);
    }
    EXPECT_EQ(LoadScriptFile(WriteLines("comment.sci", script)), 0);
    Run("mnuRunScript_Click");
    CommentList* list = window->list(1);
    EXPECT_TRUE(WaitUntil([&] { return list->isVisible() && RowRect(list, 0).isValid(); }));
    return list;
  }
  CommentList* Show(const std::vector<std::string>& lines) {
    return Show(std::vector<std::vector<std::string>>{lines});
  }
  // A wrapped block: one line of 201 words, several pages tall, then 30 short lines. No letter
  // reaches below the line, so that the text lines' inks stand apart.
  CommentList* ShowTallRow() {
    std::string wide;
    for (int k = 0; k < 201; ++k) wide += "WWWW ";
    std::vector<std::string> lines{wide};
    lines.insert(lines.end(), 30, "x");
    return Show(lines);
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
  // Turns the mouse wheel one step over the list, towards the user (`down`) or away.
  static void TurnWheel(CommentList* list, bool down) {
    const QPointF at = list->viewport()->rect().center();
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(),
                      QPoint(0, (down ? -1 : 1) * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
  }
  // Turns the mouse wheel towards the user until the bottom edge of `row` is in view, at most
  // a hundred steps.
  static void WheelToTheBottomOf(CommentList* list, int row) {
    for (int step = 0; step < 100 && RowRect(list, row).bottom() >= list->viewport()->height();
         ++step)
      TurnWheel(list, true);
  }
  // Shows a wrapped block in a list `height` pixels high, in a font of `points`, of rows of
  // `word` (by default "xxx") over and over, as wide as `widths` times the list (kTall: three
  // pages of the list); returns the list once it shows the first row.
  CommentList* ShowRows(const std::vector<double>& widths, double points, int height,
                        const QString& word = "xxx") {
    CommentList* list = window->list(1);
    QFont font = list->font();
    font.setPointSizeF(points);
    list->setFont(font);
    list->resize(list->width(), height);
    const QFontMetricsF metrics(font);
    const double wordsPerWidth =
        list->contentsRect().width() / metrics.horizontalAdvance(word + " ");
    std::vector<std::string> lines;
    for (const double width : widths) {
      const double widthsOfText = width == kTall ? 3 * height / metrics.height() : width;
      QString text = word;
      for (long k = 1; k < std::lround(widthsOfText * wordsPerWidth); ++k) text += " " + word;
      lines.push_back(text.toStdString());
    }
    return Show(lines);
  }
  // The text lines of the first `rows` rows of a wrapped block (by default all), as the rows'
  // heights lay them out: a row is as tall as its text lines, all of one height, and a margin
  // that every row has, its text in the middle. The shortest row has one text line, and some
  // row one more than another.
  struct TextLines {
    int height = INT_MAX;                   // of one text line (INT_MAX: not found)
    std::vector<std::pair<int, int>> tops;  // each one's row, and top from the block's top
    int in(int row) const {
      return int(std::count_if(tops.begin(), tops.end(), [&](auto& t) { return t.first == row; }));
    }
  };
  static TextLines LaidOut(CommentList* list, std::optional<int> rows = std::nullopt) {
    std::vector<int> heights;
    for (int row = 0; row < rows.value_or(list->count()); ++row)
      heights.push_back(RowRect(list, row).height());
    std::vector<int> kinds = heights;
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    TextLines lines;
    if (kinds.size() < 2) {
      ADD_FAILURE() << "all rows are of one height";
      return lines;
    }
    for (std::size_t k = 0; k + 1 < kinds.size(); ++k)
      lines.height = std::min(lines.height, kinds[k + 1] - kinds[k]);
    const int margin = kinds.front() - lines.height;
    const int scrolled = list->verticalScrollBar()->value();
    for (int row = 0; row < int(heights.size()); ++row) {
      const int text = heights[std::size_t(row)] - margin;
      EXPECT_EQ(text % lines.height, 0) << "row " << row;
      const int top = RowRect(list, row).top() + scrolled + margin / 2;
      for (int k = 0; k < text / lines.height; ++k)
        lines.tops.push_back({row, top + k * lines.height});
    }
    return lines;
  }
  void Close(CommentList* list) {
    emit list->doubleClicked(list->model()->index(0, 0));
    ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  }
  // Presses `key` in the list until `done` holds, at most `most` times; whether it came to hold.
  static bool PressUntil(CommentList* list, Qt::Key key, int most,
                         const std::function<bool()>& done) {
    for (int press = 0; press < most && !done(); ++press) QTest::keyClick(list, key);
    return done();
  }
};

// A long Hebrew line, a line of 1,006 wide Latin letters and spaces, and short lines: tens
// (wrapped rows: the long lines, whole, wrap taller than the list) or thousands (rows of one
// text line: the long lines are cut at the list's edge, with "…"). The Hebrew line starts at
// the list's right edge; the wheel scrolls the list until the bottom edge of each row shows,
// where a long line ends with its last letters when wrapped and with the dots of "…" when cut
// (at the left of a Hebrew line). End goes to the last row and Home to the first. The script
// is in Windows-1255 or in UTF-8.
TEST_F(CommentListTest, LongLinesAreWholeWrappedOrCutInOneLineRowsAndHomeAndEndGoToTheEnds) {
  const struct {
    const char* name;
    int shortLines;
    TextEncoding encoding;
    bool wrapped;
  } cases[] = {
      {"wrapped rows, Windows-1255", 30, TextEncoding::Windows1255, true},
      {"wrapped rows, UTF-8", 30, TextEncoding::Utf8, true},
      {"rows of one line, UTF-8", 2500, TextEncoding::Utf8, false},
  };
  std::string hebrew, wide;
  for (int k = 0; k < 200; ++k) hebrew += kHebrewWords;
  for (int k = 0; k < 201; ++k) wide += "WWWW ";
  wide += "W";
  ASSERT_EQ(wide.size(), 1006u);
  const QString wholeHebrew = QString::fromStdString(hebrew).trimmed();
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
    EXPECT_EQ(list->text(0) == wholeHebrew, c.wrapped);
    EXPECT_EQ(list->text(1) == QString::fromStdString(wide), c.wrapped);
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
    // Its last text line: its last letters at the left, or the dots of "…" and letters after
    // them.
    WheelToTheBottomOf(list, 0);
    ASSERT_GE(RowRect(list, 0).bottom(), 0);
    ASSERT_LT(RowRect(list, 0).bottom(), list->viewport()->height());
    const LineInk last(Painted(list, 0, name + "last"), false, lineHeight);
    ASSERT_GE(last.rightmost(), 0);
    EXPECT_EQ(last.tall(last.leftmost(), last.leftmost() + dots - 1), c.wrapped);
    EXPECT_TRUE(last.tall(last.leftmost() + dots, last.rightmost()));

    // The wide line, scrolled through to its bottom edge: its last letter at the right, or the
    // dots of "…".
    if (c.wrapped) {
      EXPECT_GT(RowRect(list, 1).height(), list->viewport()->height());
    }
    WheelToTheBottomOf(list, 1);
    EXPECT_GE(RowRect(list, 1).bottom(), 0);
    EXPECT_LT(RowRect(list, 1).bottom(), list->viewport()->height());
    const LineInk end(Painted(list, 1, name + "wide_end"), false, lineHeight);
    ASSERT_GE(end.rightmost(), 0);
    EXPECT_EQ(end.tall(end.rightmost() - dots + 1, end.rightmost()), c.wrapped);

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

// In a wrapped block whose first row is taller than the list, PageDown from the first row
// pages down through that row to its bottom edge and on to the last row; PageUp pages back
// through it to its top.
TEST_F(CommentListTest, PageDownAndPageUpMoveThroughARowTallerThanTheList) {
  CommentList* list = ShowTallRow();
  ASSERT_TRUE(list->wordWrap());
  const int height = list->viewport()->height();
  const int pages = RowRect(list, 0).height() / height + 1;  // to cover the tall row
  ASSERT_GE(pages, 3);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  ASSERT_EQ(list->currentIndex().row(), 0);

  EXPECT_TRUE(PressUntil(list, Qt::Key_PageDown, pages,
                         [&] { return RowRect(list, 0).bottom() < height; }));
  EXPECT_GE(RowRect(list, 0).bottom(), 0);
  // Home from within the first row goes to its top.
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(RowRect(list, 0).top(), 0);
  PressUntil(list, Qt::Key_PageDown, pages, [&] { return RowRect(list, 0).bottom() < height; });
  const int last = list->count() - 1;
  EXPECT_TRUE(PressUntil(list, Qt::Key_PageDown, last, [&] {
    return list->currentIndex().row() == last &&
           list->viewport()->rect().contains(RowRect(list, last));
  }));

  // Back up, the tall row filling the list on the way.
  bool filled = false;
  EXPECT_TRUE(PressUntil(list, Qt::Key_PageUp, last + pages, [&] {
    const QRect row = RowRect(list, 0);
    filled = filled || (row.top() < 0 && row.bottom() >= height);
    return list->currentIndex().row() == 0 && row.top() == 0;
  }));
  EXPECT_TRUE(filled);
  Close(list);
}

// PageDown and PageUp page through a wrapped row several pages tall by at least one text line
// and at most the list's height less one text line, from wherever the list was scrolled to: a
// text line that the list's bottom edge cuts is whole after PageDown, and one that its top
// edge cuts is whole after PageUp. The text lines are found by their ink on the first page.
TEST_F(CommentListTest, PagingThroughATallRowShowsATextLineCutAtThePagesEdgeWholeOnTheNext) {
  CommentList* list = ShowTallRow();
  ASSERT_TRUE(list->wordWrap());
  const int height = list->viewport()->height();
  ASSERT_GE(RowRect(list, 0).height(), 3 * height);
  QScrollBar* bar = list->verticalScrollBar();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  ASSERT_EQ(bar->value(), 0);

  // Where text line k's ink lies in the row (in the painted image's pixels): by the first
  // page's lines, one line spacing apart.
  const auto page = InkedRuns(Painted(list, 0, "comment_list_page_first"));
  ASSERT_GE(page.size(), 3u);
  const int spacing = page[1].first - page[0].first;
  for (std::size_t k = 1; k + 1 < page.size(); ++k) {
    ASSERT_EQ(page[k + 1].first - page[k].first, spacing);
    ASSERT_EQ(page[k].second - page[k].first, page[0].second - page[0].first);
  }
  const qreal ratio = list->viewport()->devicePixelRatioF();
  const int line = int(spacing / ratio);  // a text line, in the list's pixels
  ASSERT_GE(line, QFontMetrics(list->font()).height());
  auto top = [&](int k) { return page[0].first + k * spacing; };
  auto bottom = [&](int k) { return page[0].second + k * spacing; };
  // The text line that the list's bottom (PageDown) or top (PageUp) edge cuts, if any.
  const int shown = int(height * ratio);
  auto crossing = [&](Qt::Key key) -> std::optional<int> {
    const int edge = int(bar->value() * ratio) + (key == Qt::Key_PageDown ? shown - 1 : 0);
    if (edge < top(0)) return std::nullopt;
    const int k = (edge - top(0)) / spacing;
    const bool cut =
        key == Qt::Key_PageDown ? edge < bottom(k) : top(k) < edge && edge <= bottom(k);
    return cut ? std::optional(k) : std::nullopt;
  };
  // Whether the list paints text line k's ink whole, or cut at that edge.
  auto painted = [&](int k, std::optional<Qt::Key> cutBy, const QString& name) {
    const auto runs = InkedRuns(Painted(list, 0, name));
    const int scrolled = int(bar->value() * ratio);
    std::pair<int, int> ink{top(k) - scrolled, bottom(k) - scrolled};
    if (cutBy == Qt::Key_PageDown) ink.second = shown - 1;
    if (cutBy == Qt::Key_PageUp) ink.first = 0;
    return ink.first >= 0 && ink.second < shown &&
           std::find(runs.begin(), runs.end(), ink) != runs.end();
  };

  // Presses `key` until the tall row's edge is in view in that direction; checks each step
  // and each text line cut on the way; returns how many were cut.
  auto pageThrough = [&](Qt::Key key) {
    const bool down = key == Qt::Key_PageDown;
    auto goesOn = [&] {
      return down ? RowRect(list, 0).bottom() >= height : RowRect(list, 0).top() < 0;
    };
    int cuts = 0;
    for (int press = 0; press < 100 && goesOn(); ++press) {
      SCOPED_TRACE(press);
      const QString name = QString("comment_list_page_%1_%2").arg(down ? "down" : "up").arg(press);
      const std::optional<int> k = crossing(key);
      if (k) {
        EXPECT_TRUE(painted(*k, key, name + "_before")) << "text line " << *k;
      }
      const int before = bar->value();
      QTest::keyClick(list, key);
      EXPECT_EQ(list->currentIndex().row(), 0);
      const int step = std::abs(bar->value() - before);
      EXPECT_LE(step, height - line);
      if (goesOn()) {
        EXPECT_GE(step, line);
      }
      if (k) {
        ++cuts;
        EXPECT_TRUE(painted(*k, std::nullopt, name + "_after")) << "text line " << *k;
      }
    }
    EXPECT_FALSE(goesOn());
    return cuts;
  };

  // Scrolled so that the bottom edge goes through a text line below the first page.
  const int below = int(page.size()) + 1;
  bar->setValue(int((top(below) + bottom(below)) / 2 / ratio) - height + 1);
  ASSERT_EQ(crossing(Qt::Key_PageDown), below);
  ASSERT_TRUE(painted(below, Qt::Key_PageDown, "comment_list_page_cut_below"));
  EXPECT_GE(pageThrough(Qt::Key_PageDown), 1);
  // The step past its end keeps at least its last text line in view.
  EXPECT_GE(RowRect(list, 0).bottom() + 1, line);
  // On to the last row, and back up into the tall row, its end in view.
  const int last = list->count() - 1;
  EXPECT_TRUE(PressUntil(list, Qt::Key_PageDown, last,
                         [&] { return list->currentIndex().row() == last; }));
  EXPECT_TRUE(PressUntil(list, Qt::Key_PageUp, last,
                         [&] { return list->currentIndex().row() == 0; }));
  ASSERT_LT(RowRect(list, 0).bottom(), height);
  // Scrolled so that the top edge goes through a text line above.
  const int above = (int(bar->value() * ratio) - page[0].first) / spacing - 1;
  ASSERT_GE(above, 1);
  bar->setValue(int((top(above) + bottom(above)) / 2 / ratio));
  ASSERT_EQ(crossing(Qt::Key_PageUp), above);
  ASSERT_TRUE(painted(above, Qt::Key_PageUp, "comment_list_page_cut_above"));
  EXPECT_GE(pageThrough(Qt::Key_PageUp), 1);
  EXPECT_EQ(RowRect(list, 0).top(), 0);
  Close(list);
}

// Reading a wrapped block with PageDown from its first row to its last, and back with PageUp,
// shows every text line of every row whole on some page, whatever the mix of rows, the font's
// size and the list's height, and whatever font draws the text: Chinese characters in a Latin
// list come from a fallback font, whose text lines are taller. Each step scrolls at least one
// text line (less only at an end) and at most the list's height less one text line, and makes
// a row in view current. The text lines lie where the rows' heights put them: the first page's
// ink is in them.
TEST_F(CommentListTest, PageDownAndPageUpShowEveryTextLineWholeOnSomePage) {
  const std::vector<double> tallAmongShort{0.2, 0.2, kTall, 0.2, 2.2, 0.2, 0.2, kTall, 1.4, 0.2};
  const std::vector<double> oneLineAmongTaller{2.2, 1.4, 2.2, 0.2, 0.2, 0.2, 0.2, 0.2, 1.4, 2.2,
                                               0.2, 2.2, 1.4, 0.2, 0.2, 0.2, 2.2, 1.4, 2.2};
  // "China" in Chinese, each character's ink joined from its top to its bottom, after a Latin
  // word: every text line holds both.
  const QString chinese = QString::fromUtf8("xxx \u4E2D\u56FD");
  const struct {
    const char* name;
    const std::vector<double>& rows;
    double points;
    int height;
    QString word = "xxx";
  } cases[] = {
      {"short rows beside tall ones, 7 pt, 58 px", tallAmongShort, 7, 58},
      {"short rows beside tall ones, 10 pt, 120 px", tallAmongShort, 10, 120},
      {"short rows beside tall ones, 19 pt, 198 px", tallAmongShort, 19, 198},
      {"one-line rows among two- and three-line rows, 10 pt, 198 px", oneLineAmongTaller, 10, 198},
      {"one-line rows among two- and three-line rows, 14 pt, 58 px", oneLineAmongTaller, 14, 58},
      {"one-line rows among two- and three-line rows, 19 pt, 120 px", oneLineAmongTaller, 19, 120},
      {"one-line rows among two- and three-line rows, 7 pt, 198 px", oneLineAmongTaller, 7, 198},
      // Last, since a machine without Chinese glyphs skips the rest of the test.
      {"Chinese among Latin words, 11 pt, 120 px", tallAmongShort, 11, 120, chinese},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.word == chinese && QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
      GTEST_SKIP() << "no installed font has Chinese glyphs (fonts-droid-fallback has)";
    CommentList* list = ShowRows(c.rows, c.points, c.height, c.word);
    ASSERT_TRUE(list->wordWrap());
    // The Latin closing line lays out lower text lines than rows of Chinese: left out there.
    const TextLines lines =
        LaidOut(list, c.word == chinese ? std::optional(int(c.rows.size())) : std::nullopt);
    const int line = lines.height;
    const int height = list->viewport()->height();
    ASSERT_LE(line, height / 2);
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
      if (c.rows[row] == kTall)
        EXPECT_GT(lines.in(int(row)) * line, 2 * height) << "row " << row;
      else
        EXPECT_EQ(lines.in(int(row)), int(std::ceil(c.rows[row]))) << "row " << row;
    }
    // All ink of the first page is in text lines, and each text line whole there has ink.
    const QImage page = list->viewport()->grab().toImage();
    const qreal ratio = page.devicePixelRatio();
    const auto runs = InkedRuns(page);
    auto inkIn = [&](int top) {
      return int(std::count_if(runs.begin(), runs.end(), [&](auto& run) {
        return run.first >= int(top * ratio) && run.second < int((top + line) * ratio);
      }));
    };
    int inked = 0;
    for (const auto& [row, top] : lines.tops) {
      if (top >= height) break;
      inked += inkIn(top);
      if (top + line <= height) {
        EXPECT_EQ(inkIn(top), 1) << "row " << row << ", text line at " << top;
      }
    }
    EXPECT_EQ(inked, int(runs.size()));

    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
      const bool down = key == Qt::Key_PageDown;
      SCOPED_TRACE(down ? "PageDown" : "PageUp");
      std::vector<bool> whole(lines.tops.size());
      auto look = [&] {
        for (std::size_t k = 0; k < whole.size(); ++k) {
          const int top = lines.tops[k].second - bar->value();
          whole[k] = whole[k] || (top >= 0 && top + line <= height);
        }
      };
      look();
      const int end = down ? bar->maximum() : 0;
      for (int press = 0; press < 200 && bar->value() != end; ++press) {
        const int before = bar->value();
        QTest::keyClick(list, key);
        const int step = std::abs(bar->value() - before);
        EXPECT_LE(step, height - line) << "from " << before;
        EXPECT_GE(step, bar->value() == end ? 1 : line) << "from " << before;
        const int current = list->currentIndex().row();
        EXPECT_TRUE(RowRect(list, current).intersects(list->viewport()->rect())) << current;
        EXPECT_TRUE(list->selectionModel()->isRowSelected(current, QModelIndex())) << current;
        look();
      }
      EXPECT_EQ(bar->value(), end);
      EXPECT_EQ(list->currentIndex().row(), down ? list->count() - 1 : 0);
      std::string missed;
      for (std::size_t k = 0; k < whole.size(); ++k)
        if (!whole[k])
          missed += " row " + std::to_string(lines.tops[k].first) + " at " +
                    std::to_string(lines.tops[k].second) + ";";
      EXPECT_TRUE(missed.empty()) << "never whole:" << missed;
    }
    Close(list);
  }
}

// After the wheel has scrolled into a row taller than the list, the first PageDown or PageUp
// scrolls on from there, by at least one text line and at most the list's height less one,
// whichever row was current before.
TEST_F(CommentListTest, ThePageKeysMoveOnFromWhereTheWheelScrolled) {
  const struct {
    const char* name;
    Qt::Key start, key;
  } cases[] = {
      {"Home, the wheel down, PageDown", Qt::Key_Home, Qt::Key_PageDown},
      {"Home, the wheel down, PageUp", Qt::Key_Home, Qt::Key_PageUp},
      {"End, the wheel up, PageUp", Qt::Key_End, Qt::Key_PageUp},
      {"End, the wheel up, PageDown", Qt::Key_End, Qt::Key_PageDown},
  };
  const int tall = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommentList* list = ShowRows({0.2, 1.4, kTall, 0.2, 0.2}, 10, 120);
    const int line = LaidOut(list).height;
    const int height = list->viewport()->height();
    ASSERT_LT(line, height / 2);
    list->setFocus();
    QTest::keyClick(list, c.start);
    auto inside = [&] {
      return RowRect(list, tall).top() < -line && RowRect(list, tall).bottom() >= height + line;
    };
    for (int step = 0; step < 100 && !inside(); ++step) TurnWheel(list, c.start == Qt::Key_Home);
    ASSERT_TRUE(inside());
    const int before = list->verticalScrollBar()->value();
    QTest::keyClick(list, c.key);
    const int step = std::abs(list->verticalScrollBar()->value() - before);
    EXPECT_GE(step, line);
    EXPECT_LE(step, height - line);
    Close(list);
  }
}

// The bytes of a block's lines, its closing line's included, decide its rows: at most
// 100,000 bytes are wrapped, each line whole; one byte more makes rows of one text line, cut.
TEST_F(CommentListTest, ABlockOfAtMost100000BytesIsWrappedWholeAndALargerOneCut) {
  for (const std::size_t extra : {0u, 1u}) {
    SCOPED_TRACE(extra);
    std::string line(100000 + extra - std::strlen(kClosing), 'x');
    for (std::size_t i = 7; i + 1 < line.size(); i += 8) line[i] = ' ';  // words
    CommentList* list = Show(std::vector<std::string>{line});
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->wordWrap(), extra == 0);
    EXPECT_EQ(list->text(0) == QString::fromStdString(line), extra == 0);
    EXPECT_EQ(list->text(0).endsWith(QChar(0x2026)), extra == 1);
    Close(list);
  }
}

// A block scrolled to its end and closed by a double-click: the next block, of either kind of
// rows, opens at its first line.
TEST_F(CommentListTest, ANewBlockOpensAtItsFirstLine) {
  const std::vector<std::string> wrapped(40, "x"), oneLine(3000, "x");
  const struct {
    const char* name;
    std::vector<std::string> first, second;
  } cases[] = {
      {"wrapped, then wrapped", wrapped, wrapped},
      {"rows of one line, then wrapped", oneLine, wrapped},
      {"wrapped, then rows of one line", wrapped, oneLine},
      {"rows of one line, then rows of one line", oneLine, oneLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> second = c.second;
    second.front() = "second";
    CommentList* list = Show({c.first, second});
    list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_TRUE(list->viewport()->rect().contains(RowRect(list, list->count() - 1)));
    emit list->doubleClicked(list->model()->index(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return list->isVisible() && list->text(0) == "second"; }));
    ASSERT_TRUE(WaitUntil([&] { return RowRect(list, 0).isValid(); }));
    EXPECT_EQ(RowRect(list, 0).top(), 0);
    Close(list);
  }
}

}  // namespace
}  // namespace bq::test
