#pragma once
// A comment list over a sky pane: the lines of one comment block of the script buffer, each
// wrapped to the list's width, laid out a batch at a time between other events, so that a
// comment of millions of lines comes up while the window goes on answering.
#include <QListView>
#include <QString>
#include <cstdint>

namespace bq {

class CommentListModel;

class CommentList : public QListView {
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

 private:
  // The most characters of one line that the list can show: its area filled with its font's
  // average characters (a taller line could not be scrolled through).
  int shownCharacters() const;

  CommentListModel* model_;
};

}  // namespace bq
