#pragma once
// The lines of a script, held as one text and the end of every line in it rather than as a
// text object per line: a script at the size limit may hold 8 million lines, which as separate
// strings would take some twenty times the file's size.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bq {

class ScriptLines {
 public:
  // Walks the lines in order; a line reads as a view into the text, valid until it changes.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return (*lines_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    // `lines` lines further on.
    const_iterator operator+(std::size_t lines) const { return {lines_, index_ + lines}; }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    friend class ScriptLines;
    const_iterator(const ScriptLines* lines, std::size_t index) : lines_(lines), index_(index) {}
    const ScriptLines* lines_ = nullptr;
    std::size_t index_ = 0;
  };

  ScriptLines() = default;
  ScriptLines(std::initializer_list<std::string_view> lines);

  std::size_t size() const { return ends_.size(); }
  // Line `i`, counted from 0 (i below size()), without a line end.
  std::string_view operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Adds `line` after the last one. ProgramError 6 (overflow) past 4 GB of text.
  void push_back(std::string_view line);
  // Keeps the first `count` lines, or adds empty lines up to `count`.
  void resize(std::size_t count);
  // Room for `lines` more lines of `bytes` in all, so that a large load is not moved as it grows.
  void reserve(std::size_t bytes, std::size_t lines);

 private:
  std::string text_;                // every line, one after the other, with no ends between
  std::vector<std::uint32_t> ends_;  // line i ends at ends_[i]; it starts where line i-1 ends
};

}  // namespace bq
