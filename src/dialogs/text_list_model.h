#pragma once
// A list of text lines that a window's list widget shows: a TextList over a string model and
// its selection. The controller keeps it, so the list, its lines and its selected line exist
// whether or not the window is on screen; the window's list view shows this model and this
// selection (QAbstractItemView::setModel, then setSelectionModel).
#include <QItemSelectionModel>
#include <QStringListModel>
#include <string>
#include <vector>

#include "calendar/text_list.h"

namespace bq {

class TextListModel : public TextList {
 public:
  TextListModel();

  void clear() override;
  void addLine(const std::string& text) override;
  // As many lines as the list holds take their new texts where they stand; any other number
  // makes the list anew.
  void replaceLines(const std::vector<std::string>& lines) override;
  // The year table enables only the search window's month lists; these stay usable.
  void setEnabled(bool) override {}
  void selectFirst() override { select(0); }

  int count() const { return model_.rowCount(); }
  // Line `index` (from 0); "" outside the list.
  std::string line(int index) const;
  // The selected line's index, -1 when none is selected.
  int selectedIndex() const;
  // Selects line `index` as the only one; an index outside the list clears the selection.
  void select(int index);

  QStringListModel& model() { return model_; }
  QItemSelectionModel& selection() { return selection_; }

 private:
  QStringListModel model_;
  QItemSelectionModel selection_;
};

}  // namespace bq
