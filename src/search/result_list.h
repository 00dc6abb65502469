#pragma once
// A result list of the search window (moladim or old/new moons): titled columns with their
// widths and alignments, rows of texts with a small picture, and a sort order that, once
// chosen, also places every later row.
#include <QStandardItemModel>
#include <string>
#include <vector>

namespace bq {

class ResultList : public QStandardItemModel {
  Q_OBJECT
 public:
  struct Column {
    const char* title;
    int widthTwips;
    Qt::Alignment alignment;
  };

  // `dateColumn`: the column that sorts by date, then by the time in the column after it.
  ResultList(std::vector<Column> columns, int dateColumn, QObject* parent = nullptr);

  // Removes every row and (re)builds the columns; the list is unsorted again.
  void buildColumns();
  // Adds a row of texts under `pictureKey` ("" for none): at the end, or at its sorted place.
  void addRow(const std::vector<std::string>& texts, const std::string& pictureKey);
  // Sorts by `column` (from 0), ascending; later rows keep that order.
  void sortByColumn(int column);

  std::string text(int row, int column) const;
  std::string pictureKey(int row) const;
  const std::vector<Column>& columns() const { return columns_; }

 private:
  // Whether row texts `a` come before `b` in the sort order.
  bool before(const std::vector<std::string>& a, const std::vector<std::string>& b) const;
  std::vector<std::string> rowTexts(int row) const;

  std::vector<Column> columns_;
  int dateColumn_;
  int sortColumn_ = -1;
};

}  // namespace bq
