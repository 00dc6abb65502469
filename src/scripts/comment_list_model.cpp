/*
 * Serves a range of the script buffer as a one-column list model, reading each row's text from the
 * shared program state when asked instead of copying lines. Rows are trimmed, cut to a character
 * limit when one is set, and unmarked.
 */
#include "scripts/comment_list_model.h"

#include <QSize>
#include <algorithm>

#include "common/program_state.h"
#include "common/utf8_texts.h"
#include "scripts/comment_lines.h"
#include "scripts/script_file.h"

namespace bq {

void CommentListModel::showLines(std::int32_t first, std::int32_t count,
                                 std::optional<int> maxCharacters) {
  // The reset tells views to drop the rows and sizes of the old range.
  beginResetModel();
  first_ = first;
  count_ = count;
  maxCharacters_ = maxCharacters;
  endResetModel();
}

void CommentListModel::clear() { showLines(1, 0, std::nullopt); }

QString CommentListModel::text(int row) const {
  if (row < 0 || row >= count_) return {};
  const ScriptLines& lines = programState().script.scriptLines;
  // Lines count from 1: first 5, row 0 is element 4.
  const std::size_t k = std::size_t(first_) - 1 + std::size_t(row);  // its element
  // A range running past the buffer's end gives empty rows instead of reading beyond it.
  if (k >= lines.size()) return {};
  // Cut before anything else is done with it: the mark is at the line's start.
  const std::string_view line = TrimmedView(lines[k]);
  // Without a character limit the whole trimmed line is shown.
  const std::string shown = maxCharacters_ ? ShortenedText(line, *maxCharacters_)
                                           : std::string(line);
  return QString::fromStdString(UnescapedCommentLine(shown));
}

int CommentListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count_;
}

QVariant CommentListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return text(index.row());
}

QVariant CommentListModel::headerData(int, Qt::Orientation, int role) const {
  // A zero size keeps the hidden headers from taking room.
  return role == Qt::SizeHintRole ? QVariant(QSize(0, 0)) : QVariant();
}

bool LinesWithinBytes(std::int32_t first, std::int32_t count, std::int64_t limit) {
  const ScriptLines& lines = programState().script.scriptLines;
  // The end is clamped to the buffer, so a range past its end counts only existing lines.
  const std::size_t end = std::min(lines.size(), std::size_t(first) - 1 + std::size_t(count));
  std::int64_t bytes = 0;
  // Summing stops once the limit is passed, so a huge block costs only the lines up to the first
  // one over it.
  for (std::size_t k = std::size_t(first) - 1; k < end && bytes <= limit; ++k)
    bytes += std::int64_t(lines[k].size());
  return bytes <= limit;
}

}  // namespace bq
