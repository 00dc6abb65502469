/*
 * Holds text rows as a Qt table model, each row with an optional picture key shown as an icon in
 * column 0. Rows come in one at a time or as a batch. Once sortByColumn has picked a column,
 * single rows are inserted at their sorted place and batches trigger a stable re-sort. Sorting
 * compares text without regard to case, except on the date column, which is compared together with
 * the time column after it. Icons load on first request and are cached by key, and buildColumns
 * clears the rows and switches sorting off.
 */
#include "search/result_list.h"

#include <algorithm>
#include <numeric>

namespace bq {
namespace {

// "mm/dd/yyyy" and "HH:mm:ss" as one key that sorts in time order.
std::string DateTimeKey(const std::string& date, const std::string& time) {
  // Texts shorter than a full "mm/dd/yyyy" are not rearranged and sort by their raw characters.
  if (date.size() < 10) return date + time;
  // "mm/dd/yyyy" with "HH:mm:ss" becomes "yyyymmdd HH:mm:ss", so plain string order is time order.
  return date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2) + " " + time;
}

// The text of column `column` of `row`, "" where the row has none.
const std::string& TextAt(const ResultList::Row& row, int column) {
  // Static so the reference returned stays valid after the call.
  static const std::string kNone;
  return column >= 0 && column < int(row.texts.size()) ? row.texts[std::size_t(column)] : kNone;
}

}  // namespace

ResultList::ResultList(std::vector<Column> columns, int dateColumn, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), dateColumn_(dateColumn) {}

void ResultList::buildColumns() {
  beginResetModel();
  rows_.clear();
  // With -1, addRow appends and addRows skips sorting until sortByColumn is called again.
  sortColumn_ = -1;
  endResetModel();
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ResultList::addRow(const std::vector<std::string>& texts, const std::string& pictureKey) {
  Row row{texts, pictureKey};
  int at = rowCount();
  // upper_bound places the new row after any rows equal to it, matching stable-sort order.
  // Inserting "b" into "a", "b", "b", "c" puts it at index 3.
  if (sortColumn_ >= 0)
    at = int(std::upper_bound(rows_.begin(), rows_.end(), row,
                              [this](const Row& a, const Row& b) { return before(a, b); }) -
             rows_.begin());
  beginInsertRows({}, at, at);
  rows_.insert(rows_.begin() + at, std::move(row));
  endInsertRows();
}

void ResultList::addRows(std::vector<Row> rows) {
  if (rows.empty()) return;
  const int first = rowCount();
  // The Qt range is inclusive: three rows added to five give rows 5 to 7.
  beginInsertRows({}, first, first + int(rows.size()) - 1);
  std::move(rows.begin(), rows.end(), std::back_inserter(rows_));
  endInsertRows();
  // The new rows follow the old ones and each other, so a stable sort places each as addRow
  // would have.
  if (sortColumn_ >= 0) sortRows();
}

void ResultList::sortByColumn(int column) {
  // An out-of-range column leaves the current sort column and order unchanged.
  if (column < 0 || column >= columnCount()) return;
  sortColumn_ = column;
  sortRows();
}

void ResultList::sortRows() {
  // Sorting indices rather than rows leaves the old positions known, so placeOf can map each old
  // row to its new place.
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return before(rows_[std::size_t(a)], rows_[std::size_t(b)]);
  });
  // Must be emitted before rows_ changes, while views still see the old order their persistent
  // indexes refer to.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> placeOf(rows_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    placeOf[std::size_t(order[i])] = int(i);
    sorted.push_back(std::move(rows_[std::size_t(order[i])]));
  }
  rows_ = std::move(sorted);
  const QModelIndexList held = persistentIndexList();
  QModelIndexList moved;
  for (const QModelIndex& at : held)
    moved.append(index(placeOf[std::size_t(at.row())], at.column()));
  changePersistentIndexList(held, moved);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::string ResultList::text(int row, int column) const {
  if (row < 0 || row >= rowCount()) return {};
  return TextAt(rows_[std::size_t(row)], column);
}

std::string ResultList::pictureKey(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return rows_[std::size_t(row)].pictureKey;
}

int ResultList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int ResultList::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ResultList::data(const QModelIndex& index, int role) const {
  // A valid index never has a negative row or column, so only the upper bounds need checking.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
    return {};
  const Row& row = rows_[std::size_t(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(TextAt(row, index.column()));
    case Qt::TextAlignmentRole:
      // The column's horizontal alignment is combined with vertical centring for every cell.
      return (columns_[std::size_t(index.column())].alignment | Qt::AlignVCenter).toInt();
    case Qt::DecorationRole:
      if (index.column() == 0 && !row.pictureKey.empty()) return picture(row.pictureKey);
      return {};
    default:
      return {};
  }
}

QVariant ResultList::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and out-of-range sections give no data.
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const Column& column = columns_[std::size_t(section)];
  if (role == Qt::DisplayRole) return QString::fromUtf8(column.title);
  if (role == Qt::TextAlignmentRole) return column.alignment.toInt();
  return {};
}

Qt::ItemFlags ResultList::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool ResultList::before(const Row& a, const Row& b) const {
  // Sorting by the date column also orders by the column after it as time; sorting by the time
  // column alone compares its text only.
  if (sortColumn_ == dateColumn_)
    return DateTimeKey(TextAt(a, dateColumn_), TextAt(a, dateColumn_ + 1)) <
           DateTimeKey(TextAt(b, dateColumn_), TextAt(b, dateColumn_ + 1));
  return QString::fromStdString(TextAt(a, sortColumn_))
             .compare(QString::fromStdString(TextAt(b, sortColumn_)), Qt::CaseInsensitive) < 0;
}

const QIcon& ResultList::picture(const std::string& key) const {
  const auto found = pictures_.find(key);
  if (found != pictures_.end()) return found->second;
  // Each key is loaded from ":/icons/<key>.svg" once and then served from the cache, which a const
  // method can fill only because the cache is declared mutable.
  return pictures_.emplace(key, QIcon(":/icons/" + QString::fromStdString(key) + ".svg"))
      .first->second;
}

}  // namespace bq
