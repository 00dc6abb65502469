#include "dialogs/text_list_model.h"

namespace bq {

TextListModel::TextListModel() : selection_(&model_) {}

void TextListModel::clear() { model_.setStringList({}); }

void TextListModel::addLine(const std::string& text) {
  const int row = model_.rowCount();
  model_.insertRows(row, 1);
  model_.setData(model_.index(row), QString::fromStdString(text));
}

// A list view lays out the rows of a list emptied and filled again only when the event loop
// next turns to its timers, where a fast time lapse's next tick, rebuilding the list, comes
// first: the list showed empty while the lapse ran. Texts changed in place are just painted.
void TextListModel::replaceLines(const std::vector<std::string>& lines) {
  if (model_.rowCount() != static_cast<int>(lines.size())) {
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    model_.setStringList(texts);
    return;
  }
  for (int row = 0; row < model_.rowCount(); ++row) {
    const QString text = QString::fromStdString(lines[static_cast<std::size_t>(row)]);
    const QModelIndex index = model_.index(row);
    if (model_.data(index).toString() != text) model_.setData(index, text);
  }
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
