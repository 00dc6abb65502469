#include "scripts/comment_list.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>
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

// The height of a text line of `text` as the style lays a row's text out in `font`: the
// greatest ascent and descent of the fonts that draw it (a fallback font's where `font` lacks
// a character), rounded up. The whole text on one line: no line of it wrapped is taller.
int LineHeight(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();  // laid out by endLayout, as wide as the text
  layout.endLayout();
  return int(std::ceil(layout.lineAt(0).height()));
}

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
  if (paging_) return;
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
  if (action == MovePageDown) return page(1);
  if (action == MovePageUp) return page(-1);
  return QTableView::moveCursor(action, modifiers);
}

void CommentList::keyPressEvent(QKeyEvent* event) {
  // The page keys scroll by pages whatever the row; the row they make current must not pull
  // the list back to its top.
  paging_ = event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp;
  QTableView::keyPressEvent(event);
  paging_ = false;
}

QModelIndex CommentList::page(int direction) {
  scrollBy(direction * pageStep());
  const QScrollBar* bar = verticalScrollBar();
  if (direction > 0 && bar->value() == bar->maximum())
    return model_->index(model_->rowCount() - 1);
  return model_->index(std::max(rowAt(0), 0));
}

int CommentList::pageStep() const {
  const int line = tallestTextLine();
  return std::max(line, viewport()->height() - line);
}

int CommentList::tallestTextLine() const {
  const int first = std::max(rowAt(0), 0);
  const int last = rowAt(viewport()->height() - 1);
  int tallest = LineHeight(QString(), font());
  for (int row = first; row <= (last < 0 ? count() - 1 : last); ++row)
    tallest = std::max(tallest, LineHeight(text(row), font()));
  return tallest;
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
