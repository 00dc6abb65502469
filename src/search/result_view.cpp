#include "search/result_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "platform/window_tools.h"

namespace bq {

ResultView::ResultView(ResultList& list, QWidget* parent) : QTreeView(parent), list_(list) {
  setModel(&list);
  setRootIsDecorated(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(false);  // a stretched column could be narrower than its text
  setDesignWidths();
  connect(&list, &QAbstractItemModel::headerDataChanged, this, &ResultView::setDesignWidths);
  connect(&list, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            fitRows(first, last);
            scrollTo(model()->index(last, 0));
          });
  connect(this, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { emit rowChosen(index.row()); });
}

void ResultView::setDesignWidths() {
  for (int i = 0; i < int(list_.columns().size()); ++i)
    setColumnWidth(i, std::max(TwipsToPixels(list_.columns()[std::size_t(i)].widthTwips),
                               header()->sectionSizeHint(i)));
}

void ResultView::fitRows(int first, int last) {
  for (int column = 0; column < model()->columnCount(); ++column) {
    int width = columnWidth(column);
    for (int row = first; row <= last; ++row)
      width = std::max(width, sizeHintForIndex(model()->index(row, column)).width());
    if (width > columnWidth(column)) setColumnWidth(column, width);
  }
}

void ResultView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      currentIndex().isValid()) {
    emit rowChosen(currentIndex().row());
    return;
  }
  QTreeView::keyPressEvent(event);
}

}  // namespace bq
