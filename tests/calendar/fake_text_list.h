#pragma once
// A list that keeps what the calendar puts into it.
#include <string>
#include <vector>

#include "calendar/text_list.h"

namespace bq::test {

class FakeTextList : public TextList {
 public:
  std::vector<std::string> items;
  bool enabled = false;
  int selected = -1;
  int selectedAtCount = -1;  // how many items the list had when the first was selected

  void clear() override {
    items.clear();
    selected = -1;
  }
  void addLine(const std::string& text) override { items.push_back(text); }
  void setEnabled(bool on) override { enabled = on; }
  void selectFirst() override {
    selected = 0;
    selectedAtCount = static_cast<int>(items.size());
  }
};

}  // namespace bq::test
