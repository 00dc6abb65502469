#include "dialogs/text_list_model.h"

namespace bq {

TextListModel::TextListModel() : selection_(&model_) {}

void TextListModel::clear() { model_.setStringList({}); }

void TextListModel::addLine(const std::string& text) {
  const int row = model_.rowCount();
  model_.insertRows(row, 1);
  model_.setData(model_.index(row), QString::fromStdString(text));
}

std::string TextListModel::line(int index) const {
  if (index < 0 || index >= model_.rowCount()) return std::string();
  return model_.data(model_.index(index)).toString().toStdString();
}

int TextListModel::selectedIndex() const {
  const QModelIndexList rows = selection_.selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TextListModel::select(int index) {
  if (index < 0 || index >= model_.rowCount()) {
    selection_.clear();
    return;
  }
  selection_.setCurrentIndex(model_.index(index), QItemSelectionModel::ClearAndSelect);
}

}  // namespace bq
