#include "search/result_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

#include "platform/window_tools.h"

namespace bq {

ResultView::ResultView(ResultList& list, QWidget* parent) : QTreeView(parent), list_(list) {
  setModel(&list);
  setRootIsDecorated(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformRowHeights(true);  // rows of one line: laying the list out measures no row
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(false);  // a stretched column could be narrower than its text
  setDesignWidths();
  connect(&list, &QAbstractItemModel::headerDataChanged, this, &ResultView::setDesignWidths);
  scrollTimer_.setSingleShot(true);
  scrollTimer_.setInterval(0);
  connect(&scrollTimer_, &QTimer::timeout, this, [this] {
    if (lastAdded_.isValid()) scrollTo(lastAdded_);
  });
  connect(&list, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            fitRows(first, last);
            lastAdded_ = list_.index(last, 0);
            if (!scrollTimer_.isActive()) scrollTimer_.start();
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
  const QFontMetrics metrics = fontMetrics();
  const int picture = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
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
    const int width = sizeHintForIndex(widest).width();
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
