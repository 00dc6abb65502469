#pragma once
// What a result list on screen must show whatever fonts are installed: every title and cell
// text within its column's width and its row's height, a cell's picture counted with its text.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <string>

#include "search/result_view.h"

namespace bq::test {

// Every title and cell text of a result list within its column's width, every cell within its
// row's height.
inline void ExpectTextsFit(ResultView* view, const std::string& when) {
  const QAbstractItemModel* model = view->model();
  const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize);
  for (int c = 0; c < model->columnCount(); ++c) {
    const QString title = model->headerData(c, Qt::Horizontal).toString();
    const int titleWidth = view->horizontalHeader()->fontMetrics().horizontalAdvance(title);
    EXPECT_GE(view->columnWidth(c), titleWidth) << when << ": " << title.toStdString();
    for (int r = 0; r < model->rowCount(); ++r) {
      const QModelIndex index = model->index(r, c);
      const QString text = index.data().toString();
      const int picture = index.data(Qt::DecorationRole).isNull() ? 0 : icon;
      EXPECT_GE(view->columnWidth(c), view->fontMetrics().horizontalAdvance(text) + picture)
          << when << ": row " << r << " \"" << text.toStdString() << "\"";
      EXPECT_GE(view->rowHeight(r), std::max(view->fontMetrics().height(), picture))
          << when << ": row " << r << " \"" << text.toStdString() << "\"";
    }
  }
}

}  // namespace bq::test
