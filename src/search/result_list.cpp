#include "search/result_list.h"

#include <QIcon>
#include <algorithm>

namespace bq {
namespace {

constexpr int kPictureKeyRole = Qt::UserRole + 1;

// "mm/dd/yyyy" and "HH:mm:ss" as one key that sorts in time order.
std::string DateTimeKey(const std::string& date, const std::string& time) {
  if (date.size() < 10) return date + time;
  return date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2) + " " + time;
}

}  // namespace

ResultList::ResultList(std::vector<Column> columns, int dateColumn, QObject* parent)
    : QStandardItemModel(parent), columns_(std::move(columns)), dateColumn_(dateColumn) {}

void ResultList::buildColumns() {
  clear();
  sortColumn_ = -1;
  setColumnCount(int(columns_.size()));
  for (int i = 0; i < int(columns_.size()); ++i) {
    setHeaderData(i, Qt::Horizontal, QString::fromUtf8(columns_[std::size_t(i)].title));
    setHeaderData(i, Qt::Horizontal, columns_[std::size_t(i)].alignment.toInt(),
                  Qt::TextAlignmentRole);
  }
}

void ResultList::addRow(const std::vector<std::string>& texts, const std::string& pictureKey) {
  QList<QStandardItem*> items;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    auto* item = new QStandardItem(QString::fromStdString(i < texts.size() ? texts[i] : ""));
    item->setEditable(false);
    item->setTextAlignment(columns_[i].alignment | Qt::AlignVCenter);
    items.append(item);
  }
  items[0]->setData(QString::fromStdString(pictureKey), kPictureKeyRole);
  if (!pictureKey.empty())
    items[0]->setIcon(QIcon(":/icons/" + QString::fromStdString(pictureKey) + ".svg"));
  int at = rowCount();
  if (sortColumn_ >= 0)
    while (at > 0 && before(texts, rowTexts(at - 1))) --at;
  insertRow(at, items);
}

void ResultList::sortByColumn(int column) {
  if (column < 0 || column >= columnCount()) return;
  sortColumn_ = column;
  std::vector<QList<QStandardItem*>> rows;
  while (rowCount() > 0) rows.push_back(takeRow(0));
  auto texts = [](const QList<QStandardItem*>& row) {
    std::vector<std::string> t;
    for (const QStandardItem* item : row) t.push_back(item->text().toStdString());
    return t;
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const auto& a, const auto& b) { return before(texts(a), texts(b)); });
  for (auto& row : rows) appendRow(row);
}

std::string ResultList::text(int row, int column) const {
  const QStandardItem* it = item(row, column);
  return it ? it->text().toStdString() : std::string();
}

std::string ResultList::pictureKey(int row) const {
  const QStandardItem* it = item(row, 0);
  return it ? it->data(kPictureKeyRole).toString().toStdString() : std::string();
}

bool ResultList::before(const std::vector<std::string>& a,
                        const std::vector<std::string>& b) const {
  const auto at = [](const std::vector<std::string>& t, int i) {
    return i < int(t.size()) ? t[std::size_t(i)] : std::string();
  };
  if (sortColumn_ == dateColumn_)
    return DateTimeKey(at(a, dateColumn_), at(a, dateColumn_ + 1)) <
           DateTimeKey(at(b, dateColumn_), at(b, dateColumn_ + 1));
  return QString::fromStdString(at(a, sortColumn_))
             .compare(QString::fromStdString(at(b, sortColumn_)), Qt::CaseInsensitive) < 0;
}

std::vector<std::string> ResultList::rowTexts(int row) const {
  std::vector<std::string> texts;
  for (int column = 0; column < columnCount(); ++column) texts.push_back(text(row, column));
  return texts;
}

}  // namespace bq
