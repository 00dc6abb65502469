#pragma once
// A list box or drop-down list that the calendar fills. The windows implement it over their
// controls; the calendar needs no more of them than this.
#include <string>
#include <vector>

namespace bq {

class TextList {
 public:
  virtual ~TextList() = default;
  // Removes every item.
  virtual void clear() = 0;
  // Appends one item at the end.
  virtual void addLine(const std::string& text) = 0;
  // Makes `lines` the whole list.
  virtual void replaceLines(const std::vector<std::string>& lines) {
    clear();
    for (const std::string& line : lines) addLine(line);
  }
  virtual void setEnabled(bool enabled) = 0;
  // Selects the first item as the user's choice of it would, so that the list's own
  // click handler runs.
  virtual void selectFirst() = 0;
};

}  // namespace bq
