#include "scripts/comment_list.h"

#include <QFontMetrics>
#include <algorithm>

#include "scripts/comment_list_model.h"

namespace bq {

CommentList::CommentList(QWidget* parent)
    : QListView(parent), model_(new CommentListModel(this)) {
  setModel(model_);
  // A comment line longer than the list is wrapped, so every line can be read whole.
  setWordWrap(true);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLayoutMode(QListView::Batched);
}

void CommentList::showLines(std::int32_t first, std::int32_t count) {
  model_->showLines(first, count, shownCharacters());
}

void CommentList::clearLines() { model_->clear(); }

int CommentList::count() const { return model_->rowCount(); }

QString CommentList::text(int row) const { return model_->text(row); }

void CommentList::setCurrentRow(int row) {
  const QModelIndex index = model_->index(row);
  setCurrentIndex(index);
  scrollTo(index);
}

int CommentList::shownCharacters() const {
  const QSize area = contentsRect().size();
  const QFontMetrics metrics(font());
  const int columns = std::max(1, area.width() / std::max(1, metrics.averageCharWidth()));
  const int rows = std::max(1, area.height() / std::max(1, metrics.lineSpacing()));
  return columns * rows;
}

}  // namespace bq
