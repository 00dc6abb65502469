#pragma once
// A comment list over a sky pane: the lines of one comment block of the script buffer, one
// row each, in a table of one column as wide as the list, without headers or grid.
//
// A block that is quick enough to lay out (at most 2,000 lines and 100,000 bytes, measured in
// 0.1 to 0.3 s on a busy machine) has each line whole, wrapped to the list's width, and its
// row as tall as its text, so that every line can be read whole. A larger block, up to the
// millions of lines of a script of the largest size, gets rows of one text line each, all of
// one height: no row is measured, so the list shows its first rows at once and the program is
// idle again; a line longer than the list is then cut at the list's edge, with "…".
//
// Each line is laid out in its own direction: a right-to-left (Hebrew) line starts at the
// right edge, and its "…" stands at the left where it is cut. The list scrolls by pixels, so
// that a wrapped line taller than the list can be read to its end, by the wheel, the scroll
// bar, PageDown and PageUp. Home and End go to the first and the last line, as in any list.
// A block opens at its first line.
#include <QString>
#include <QTableView>
#include <cstdint>

namespace bq {

class CommentListModel;

class CommentList : public QTableView {
 public:
  explicit CommentList(QWidget* parent);

  // Shows lines `first` to `first + count - 1` of the script buffer (counted from 1), from
  // the first; in rows of one text line, a line longer than the list can show is shown cut,
  // with "…" (the buffer keeps it whole).
  void showLines(std::int32_t first, std::int32_t count);
  // Empties the list.
  void clearLines();
  // The number of lines shown, and the text of line `row` (from 0) as shown.
  int count() const;
  QString text(int row) const;
  // Makes `row` the current line and scrolls to it.
  void setCurrentRow(int row);
  // As in any list, except that a row that fills the list stays where it is.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The most characters of one line that the list shows in rows of one text line: its area
  // filled with its font's average characters (more of a line of megabytes would take long
  // to lay out).
  int shownCharacters() const;
  // The height of a row of one text line, as the style draws it.
  int oneLineHeight() const;
  // PageDown (`direction` 1) and PageUp (-1) scroll the list a page step (less only at an
  // end), from wherever it is scrolled, and make current the row being read: the one at the
  // list's top, or the last row once PageDown has come to the end.
  QModelIndex page(int direction);
  // How far PageDown and PageUp scroll: the list's height less one text line, so that a text
  // line cut at one page's edge is whole on the next and none is passed over; at least one
  // text line, in a list lower than two.
  int pageStep() const;
  // The tallest text line of the rows on the page, at least the list font's: a row holding
  // characters of a fallback font (Chinese in a Latin list) may lay out taller lines. Only
  // the rows on the page are laid out, however long the list.
  int tallestTextLine() const;
  // Scrolls the list `pixels` down (up where negative).
  void scrollBy(int pixels);

  CommentListModel* model_;
  // Set while a page key makes its row current: the list stays where the key scrolled it.
  bool paging_ = false;
};

}  // namespace bq
