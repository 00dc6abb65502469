/*
 * Shows a ResultList as a read-only table with single-row selection, and turns a click or an Enter
 * on a row into rowChosen. Column widths start at the list's design widths, converted from twips
 * to pixels and never narrower than the title's hint. Each insertion measures only the new rows
 * through fitRows, so columns and the shared row height only ever grow. The scroll to the row
 * added last is put off by a zero-interval single-shot timer, so several insertions in one turn
 * scroll once.
 */
#include "search/result_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

#include "platform/window_tools.h"

namespace bq {

ResultView::ResultView(ResultList& list, QWidget* parent) : QTableView(parent), list_(list) {
  setModel(&list);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);  // a row is as high as its texts need
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  // A stretched column could be narrower than its text.
  horizontalHeader()->setStretchLastSection(false);
  setDesignWidths();
  // A change of titles resets every column to its design width, which drops any growth from
  // fitRows and any border the user dragged.
  connect(&list, &QAbstractItemModel::headerDataChanged, this, &ResultView::setDesignWidths);
  scrollTimer_.setSingleShot(true);
  scrollTimer_.setInterval(0);
  connect(&scrollTimer_, &QTimer::timeout, this, [this] {
    // lastAdded_ is a persistent index, so it goes invalid if its row is removed before the timer
    // fires; the check then skips the scroll.
    if (lastAdded_.isValid()) scrollTo(lastAdded_);
  });
  connect(&list, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            fitRows(first, last);
            lastAdded_ = list_.index(last, 0);
            // A scroll that is already pending is not restarted; it reads lastAdded_ when it
            // fires, so it still reaches the newest row.
            if (!scrollTimer_.isActive()) scrollTimer_.start();
          });
  connect(this, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit rowChosen(index.row()); });
}

void ResultView::setDesignWidths() {
  for (int i = 0; i < int(list_.columns().size()); ++i)
    setColumnWidth(i, std::max(TwipsToPixels(list_.columns()[std::size_t(i)].widthTwips),
                               horizontalHeader()->sectionSizeHint(i)));
}

void ResultView::fitRows(int first, int last) {
  const QFontMetrics metrics = fontMetrics();
  const int picture = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  int height = 0;
  for (int column = 0; column < list_.columnCount(); ++column) {
    // The widest text (with its picture) by its advance alone; only it is measured whole.
    QModelIndex widest;
    int widestAdvance = -1;
    for (int row = first; row <= last; ++row) {
      const QModelIndex index = list_.index(row, column);
      const int advance = metrics.horizontalAdvance(index.data().toString()) +
                          (index.data(Qt::DecorationRole).isNull() ? 0 : picture);
      if (advance > widestAdvance) {
        widest = index;
        widestAdvance = advance;
      }
    }
    const QSize need = sizeHintForIndex(widest);
    if (need.width() > columnWidth(column)) setColumnWidth(column, need.width());
    height = std::max(height, need.height());
  }
  // Heights only grow; in Fixed resize mode the default section size applies to every row, old
  // rows included.
  if (height > rowHeight_) {
    rowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height);
  }
}

void ResultView::keyPressEvent(QKeyEvent* event) {
  // Enter with no current row goes on to the base class like any other key.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      currentIndex().isValid()) {
    emit rowChosen(currentIndex().row());
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace bq
