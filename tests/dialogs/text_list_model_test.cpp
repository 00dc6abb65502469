// A list made anew as a whole: as many lines as it holds take their texts in place, so that a
// view showing it keeps its rows laid out; another number of lines makes the list anew.
#include "dialogs/text_list_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>
#include <vector>

namespace bq {
namespace {

std::vector<std::string> Lines(const TextListModel& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.count(); ++i) lines.push_back(list.line(i));
  return lines;
}

TEST(TextListModelTest, ReplacedLinesTakeTheirPlaceOrMakeTheListAnew) {
  const std::vector<std::string> start = {"Sunrise of 1st place at: 03/20/2024, 05:36:10", "",
                                          "No moonset was detected for the 1st place"};
  const struct {
    std::vector<std::string> lines;
    bool madeAnew;
  } cases[] = {
      {{"Sunrise of 1st place at: 03/21/2024, 05:34:52", "",
        "Moonset at 1st place at: 03/21/2024, 04:12:00"}, false},
      {start, false},
      {{"Sunrise of 1st place at: 03/21/2024, 05:34:52"}, true},
      {{}, true},
  };
  for (const auto& c : cases) {
    TextListModel list;
    list.replaceLines(start);
    list.select(1);
    QSignalSpy resets(&list.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&list.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list.model(), &QAbstractItemModel::rowsRemoved);

    list.replaceLines(c.lines);
    EXPECT_EQ(Lines(list), c.lines);
    EXPECT_EQ(resets.count(), c.madeAnew ? 1 : 0) << c.lines.size();
    EXPECT_EQ(inserted.count() + removed.count(), 0) << c.lines.size();
    EXPECT_EQ(list.selectedIndex(), c.madeAnew ? -1 : 1) << c.lines.size();
  }
}

}  // namespace
}  // namespace bq
