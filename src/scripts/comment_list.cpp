#include "scripts/comment_list.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "scripts/comment_list_model.h"

namespace bq {
namespace {

// The largest block that is wrapped: each of its rows is measured, a few times over.
constexpr std::int32_t kMaxWrappedLines = 2000;
constexpr std::int64_t kMaxWrappedBytes = 100000;

// Lays each line out in the direction of its text, whatever the list's own direction: a
// Hebrew line is aligned and wrapped from the right, and cut at its logical end on the left.
class OwnDirectionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  }
};

}  // namespace

CommentList::CommentList(QWidget* parent)
    : QTableView(parent), model_(new CommentListModel(this)) {
  setModel(model_);
  setItemDelegate(new OwnDirectionDelegate(this));
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(oneLineHeight());
  setShowGrid(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // By pixels, so that a wrapped row taller than the list can be read to its end; a step is
  // a row of one text line, as scrolling by rows of one line would take.
  setVerticalScrollMode(ScrollPerPixel);
  verticalScrollBar()->setSingleStep(oneLineHeight());
}

void CommentList::showLines(std::int32_t first, std::int32_t count) {
  // From no rows, so that every row starts at the height of one line.
  model_->clear();
  const bool wrapped =
      count <= kMaxWrappedLines && LinesWithinBytes(first, count, kMaxWrappedBytes);
  setWordWrap(wrapped);
  setTextElideMode(wrapped ? Qt::ElideNone : Qt::ElideRight);
  verticalHeader()->setSectionResizeMode(wrapped ? QHeaderView::ResizeToContents
                                                 : QHeaderView::Fixed);
  model_->showLines(first, count, wrapped ? std::nullopt : std::optional(shownCharacters()));
  // A hidden list keeps the scroll position of the block it showed before.
  scrollToTop();
}

void CommentList::clearLines() { model_->clear(); }

int CommentList::count() const { return model_->rowCount(); }

QString CommentList::text(int row) const { return model_->text(row); }

void CommentList::setCurrentRow(int row) {
  const QModelIndex index = model_->index(row);
  setCurrentIndex(index);
  scrollTo(index);
}

void CommentList::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // A row that fills the list is in view as far as it can be; scrolling to its top would
  // leave the part being read.
  const QRect row = visualRect(index);
  if (hint == EnsureVisible && row.top() <= 0 && row.bottom() >= viewport()->height() - 1) return;
  QTableView::scrollTo(index, hint);
}

QModelIndex CommentList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // The first and the last line, as in a list (a table keeps them within the row), from any
  // row or none, and from within either of them.
  if (action == MoveHome) {
    scrollToTop();
    return model_->index(0);
  }
  if (action == MoveEnd) {
    scrollToBottom();
    return model_->index(model_->rowCount() - 1);
  }
  if (action == MovePageDown) return pageDown(currentIndex());
  if (action == MovePageUp) return pageUp(currentIndex());
  return QTableView::moveCursor(action, modifiers);
}

QModelIndex CommentList::pageDown(const QModelIndex& current) {
  const QRect row = visualRect(current);
  const int page = viewport()->height();
  if (row.height() > page && row.bottom() >= page) {
    scrollBy(std::min(pageStep(), row.bottom() + 1 - page));
    return current;
  }
  // Shown from its top (by scrollTo) when taller than the list.
  const int next = rowAt(std::max(row.top(), 0) + page);
  return model_->index(next >= 0 ? next : model_->rowCount() - 1);
}

QModelIndex CommentList::pageUp(const QModelIndex& current) {
  const QRect row = visualRect(current);
  const int page = viewport()->height();
  if (row.height() > page && row.top() < 0) {
    scrollBy(std::max(-pageStep(), row.top()));
    return current;
  }
  const int above = rowAt(std::min(row.bottom(), page - 1) - page);
  if (above < 0) return model_->index(0);
  // Shown from its bottom when taller than the list, as scrolling up shows it.
  const QModelIndex next = model_->index(above);
  const QRect nextRow = visualRect(next);
  if (nextRow.height() > page) scrollBy(nextRow.bottom() + 1 - page);
  return next;
}

int CommentList::pageStep() const {
  // A text line of a wrapped row is as tall as the font's ascent and descent, rounded up, as
  // the style lays the row's text out (not the font's line spacing, which may be less).
  const int line = int(std::ceil(QFontMetricsF(font()).height()));
  return std::max(line, viewport()->height() - line);
}

void CommentList::scrollBy(int pixels) {
  verticalScrollBar()->setValue(verticalScrollBar()->value() + pixels);
}

int CommentList::shownCharacters() const {
  const QSize area = contentsRect().size();
  const QFontMetrics metrics(font());
  const int columns = std::max(1, area.width() / std::max(1, metrics.averageCharWidth()));
  const int rows = std::max(1, area.height() / std::max(1, metrics.lineSpacing()));
  return columns * rows;
}

int CommentList::oneLineHeight() const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("x");
  return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
}

}  // namespace bq
