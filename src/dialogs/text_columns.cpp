#include "dialogs/text_columns.h"

#include <QChar>
#include <algorithm>

#include "common/utf8_texts.h"

namespace bq {
namespace {

// Whether a character that combines with the one before it begins at byte `at` of `text`.
bool CombiningMarkAt(std::string_view text, std::size_t at) {
  const std::size_t length = Utf8CharacterLength(text, at);
  if (length == 0) return false;
  switch (QChar::category(Utf8CodePoint(text, at, length))) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      return true;
    default:
      return false;
  }
}

// The byte index of the column after the one that begins at byte `at` of `text`.
std::size_t NextColumn(std::string_view text, std::size_t at) {
  at += std::max<std::size_t>(Utf8CharacterLength(text, at), 1);
  while (at < text.size() && CombiningMarkAt(text, at)) at += Utf8CharacterLength(text, at);
  return at;
}

}  // namespace

std::size_t ColumnCount(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size(); at = NextColumn(text, at)) ++columns;
  return columns;
}

std::size_t ColumnsEnd(std::string_view text, std::size_t columns) {
  std::size_t at = 0;
  for (; at < text.size() && columns > 0; --columns) at = NextColumn(text, at);
  return at;
}

}  // namespace bq
