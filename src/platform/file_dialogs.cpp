#include "platform/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace bq {
namespace {

// "Description|pattern|Description|pattern" becomes Qt's "Description;;Description".
QString QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList names;
  for (int i = 0; i < parts.size(); i += 2) names << parts[i];
  return names.join(";;");
}

std::optional<std::string> Chosen(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

}  // namespace

std::optional<std::string> AskOpenFileName(const std::string& filter,
                                           const std::string& startName) {
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), {},
                                             QString::fromStdString(startName),
                                             QtFilter(filter)));
}

std::optional<std::string> AskSaveFileName(const std::string& filter,
                                           const std::string& startName) {
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), {},
                                             QString::fromStdString(startName), QtFilter(filter),
                                             nullptr, QFileDialog::DontConfirmOverwrite));
}

}  // namespace bq
