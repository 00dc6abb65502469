#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace bq {
namespace {

QString& folderOverride() {
  static QString folder;
  return folder;
}

QString IniPath(const std::string& application) {
  return QDir(SettingsFolder()).filePath(QString::fromStdString(application) + ".ini");
}

// The key as stored when one matches `name` without regard to case, else `name` itself.
QString StoredKey(QSettings& settings, const QString& name) {
  for (const QString& key : settings.childKeys())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return key;
  return name;
}

}  // namespace

QString SettingsFolder() {
  if (!folderOverride().isEmpty()) return folderOverride();
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void SetSettingsFolder(const QString& folder) { folderOverride() = folder; }

std::string GetSetting(const std::string& application, const std::string& section,
                       const std::string& name, const std::string& fallback) {
  QSettings settings(IniPath(application), QSettings::IniFormat);
  settings.beginGroup(QString::fromStdString(section));
  const QString key = StoredKey(settings, QString::fromStdString(name));
  if (!settings.contains(key)) return fallback;
  const QVariant value = settings.value(key);
  // An unquoted text with commas reads back as a list; it is still one text.
  if (value.typeId() == QMetaType::QStringList)
    return value.toStringList().join(',').toStdString();
  return value.toString().toStdString();
}

void SaveSetting(const std::string& application, const std::string& section,
                 const std::string& name, const std::string& value) {
  QSettings settings(IniPath(application), QSettings::IniFormat);
  settings.beginGroup(QString::fromStdString(section));
  settings.setValue(StoredKey(settings, QString::fromStdString(name)),
                    QString::fromStdString(value));
  settings.endGroup();
  settings.sync();
}

}  // namespace bq
