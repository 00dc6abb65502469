#pragma once
// ResultView: a result list of the search window on screen. Its columns start at their design
// widths and grow to the texts of the titles and of every row added (the user may still drag a
// border); it scrolls to the row added last; a single click or Enter on a row chooses it.
// Adding rows costs the same however many the list holds: a table view keeps no layout of its
// rows (they are all one line high), only the new rows are measured, and the scroll waits for
// the event loop's next turn, so that the rows added meanwhile share one.
#include <QPersistentModelIndex>
#include <QTableView>
#include <QTimer>

#include "search/result_list.h"

namespace bq {

class ResultView : public QTableView {
  Q_OBJECT
 public:
  ResultView(ResultList& list, QWidget* parent = nullptr);

 signals:
  void rowChosen(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The design widths, grown to the titles.
  void setDesignWidths();
  // Widens the columns that the texts of rows `first` to `last` would cut, and heightens
  // every row where theirs need more.
  void fitRows(int first, int last);

  ResultList& list_;
  int rowHeight_ = 0;  // pixels: what the rows added so far need
  QPersistentModelIndex lastAdded_;
  QTimer scrollTimer_;  // single shot: the scroll to lastAdded_ at the next turn
};

}  // namespace bq
