#pragma once
// A comment list over a sky pane: the lines of one comment block of the script buffer, one
// row each, in a table of one column as wide as the list, without headers or grid.
//
// A block that is quick to lay out (at most 2,000 lines and 100,000 bytes of shown text,
// under 0.1 s of measuring on a busy machine) has each line wrapped to the list's width and
// its row as tall as its text, so that every line can be read whole. A larger block, up to
// the millions of lines of a script of the largest size, gets rows of one text line each, all
// of one height: no row is measured, so the list shows its first rows at once and the program
// is idle again; a line longer than the list is then cut at the list's edge, with "…".
//
// Each line is laid out in its own direction: a right-to-left (Hebrew) line starts at the
// right edge, and its "…" stands at the left where it is cut. The list scrolls by pixels, so
// that a wrapped line taller than the list can be read to its end. Home and End go to the
// first and the last line, as in any list.
#include <QString>
#include <QTableView>
#include <cstdint>

namespace bq {

class CommentListModel;

class CommentList : public QTableView {
 public:
  explicit CommentList(QWidget* parent);

  // Shows lines `first` to `first + count - 1` of the script buffer (counted from 1); a line
  // longer than the list can show is shown cut, with "…" (the buffer keeps it whole).
  void showLines(std::int32_t first, std::int32_t count);
  // Empties the list.
  void clearLines();
  // The number of lines shown, and the text of line `row` (from 0) as shown.
  int count() const;
  QString text(int row) const;
  // Makes `row` the current line and scrolls to it.
  void setCurrentRow(int row);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  // The most characters of one line that the list shows: its area filled with its font's
  // average characters (more of a line of megabytes would take long to lay out).
  int shownCharacters() const;
  // The height of a row of one text line, as the style draws it.
  int oneLineHeight() const;

  CommentListModel* model_;
};

}  // namespace bq
