#pragma once
// The rows of a comment list: lines of one comment block of the script buffer, each made into
// a text only when the list asks for it, so that a comment of millions of lines takes the list
// no memory per line beyond its layout.
#include <QAbstractListModel>
#include <QString>
#include <cstdint>
#include <optional>

namespace bq {

class CommentListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // The rows become lines `first` to `first + count - 1` of the script buffer (counted from
  // 1), each trimmed, cut to `maxCharacters` characters where given (ended by "…" when cut)
  // and without its comment mark. The buffer must keep those lines while they are shown.
  void showLines(std::int32_t first, std::int32_t count, std::optional<int> maxCharacters);
  // No rows.
  void clear();
  // The text of `row` (0 to rowCount() - 1) as the list shows it.
  QString text(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // No headers: a row is as tall as its text, whatever a header's label would need.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::int32_t first_ = 1;
  std::int32_t count_ = 0;
  std::optional<int> maxCharacters_;
};

// Whether lines `first` to `first + count - 1` of the script buffer hold at most `limit`
// bytes in all; reads no further than it needs to decide.
bool LinesWithinBytes(std::int32_t first, std::int32_t count, std::int64_t limit);

}  // namespace bq
