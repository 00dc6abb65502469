#pragma once
// A result list of the search window (moladim or old/new moons): titled columns with their
// widths and alignments, rows of texts with a small picture, and a sort order that, once
// chosen, also places every later row. Rows are kept as plain texts, so that adding one costs
// the same however many the list holds, and a file's rows go in as one insertion.
#include <QAbstractTableModel>
#include <QIcon>
#include <map>
#include <string>
#include <vector>

namespace bq {

class ResultList : public QAbstractTableModel {
  Q_OBJECT
 public:
  struct Column {
    const char* title;
    int widthTwips;
    Qt::Alignment alignment;
  };
  // A row: its texts (one per column; missing ones are empty) and its picture key ("" for
  // none).
  struct Row {
    std::vector<std::string> texts;
    std::string pictureKey;
  };

  // `dateColumn`: the column that sorts by date, then by the time in the column after it.
  ResultList(std::vector<Column> columns, int dateColumn, QObject* parent = nullptr);

  // Removes every row and (re)builds the columns; the list is unsorted again.
  void buildColumns();
  // Adds a row of texts under `pictureKey` ("" for none): at the end, or at its sorted place.
  void addRow(const std::vector<std::string>& texts, const std::string& pictureKey);
  // Adds `rows` in one insertion: at the end in their order, or each at its sorted place.
  void addRows(std::vector<Row> rows);
  // Sorts by `column` (from 0), ascending; later rows keep that order.
  void sortByColumn(int column);

  std::string text(int row, int column) const;
  std::string pictureKey(int row) const;
  const std::vector<Column>& columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // Whether row `a` comes before `b` in the sort order.
  bool before(const Row& a, const Row& b) const;
  // Puts the rows in the sort order (stable), keeping what views hold on to with them.
  void sortRows();
  const QIcon& picture(const std::string& key) const;

  std::vector<Column> columns_;
  int dateColumn_;
  int sortColumn_ = -1;
  std::vector<Row> rows_;
  mutable std::map<std::string, QIcon> pictures_;  // one icon per key, shared by its rows
};

}  // namespace bq
