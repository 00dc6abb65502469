/*
 * Keeps ScriptLines' text and line ends in step: each change to one is matched in the other.
 */
#include "common/script_lines.h"

#include <limits>

#include "common/errors.h"

namespace bq {

ScriptLines::ScriptLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) push_back(line);
}

void ScriptLines::push_back(std::string_view line) {
  // Written as a subtraction so the test cannot itself overflow; the ends are 32-bit, so the whole
  // text must stay within that range.
  if (line.size() > std::numeric_limits<std::uint32_t>::max() - text_.size())
    throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  text_ += line;
  ends_.push_back(std::uint32_t(text_.size()));
}

void ScriptLines::resize(std::size_t count) {
  if (count < size()) text_.resize(count == 0 ? 0 : ends_[count - 1]);
  ends_.resize(count, std::uint32_t(text_.size()));
}

void ScriptLines::reserve(std::size_t bytes, std::size_t lines) {
  text_.reserve(text_.size() + bytes);
  ends_.reserve(ends_.size() + lines);
}

}  // namespace bq
