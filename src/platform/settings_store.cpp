#include "platform/settings_store.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

#include "common/save_note.h"
#include "platform/text_encoding.h"

namespace bq {
namespace {

std::optional<std::filesystem::path>& chosenFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// The entry of `names` equal to `wanted` without regard to case; `wanted` when none is.
QString SameNameIgnoringCase(const QStringList& names, const QString& wanted) {
  for (const QString& name : names)
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
  return wanted;
}

// The file of one application's store in the settings folder.
std::string StoreFileName(const std::string& application) { return application + ".ini"; }

// The files of both stores, whose saves are noted so that what a cut save leaves is known.
std::vector<std::string> StoreFiles() {
  return {StoreFileName(kProjectSettings), StoreFileName(kTitleSettings)};
}

}  // namespace

std::filesystem::path SettingsFolder() {
  if (chosenFolder()) return *chosenFolder();
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

void SetSettingsFolder(const std::filesystem::path& folder) { chosenFolder() = folder; }

void RemoveSettingsLeftovers() { RemoveSaveLeftovers(SettingsFolder(), StoreFiles()); }

SettingsStore::SettingsStore(const std::string& application)
    : settings_(std::make_unique<QSettings>(
          QString::fromStdString((SettingsFolder() / StoreFileName(application)).string()),
          QSettings::IniFormat)) {}

// What is still pending is saved here, noted, rather than unnoted by the library's own store.
SettingsStore::~SettingsStore() { sync(); }

QString SettingsStore::storedKey(const std::string& section, const std::string& name) const {
  const QString group =
      SameNameIgnoringCase(settings_->childGroups(), QString::fromStdString(section));
  settings_->beginGroup(group);
  const QString key = SameNameIgnoringCase(settings_->childKeys(), QString::fromStdString(name));
  settings_->endGroup();
  return group + '/' + key;
}

std::string SettingsStore::value(const std::string& section, const std::string& name) const {
  const QVariant stored = settings_->value(storedKey(section, name));
  // An unquoted text with commas, as a hand-edited file may hold, reads back as a list.
  if (stored.userType() == QMetaType::QStringList)
    return stored.toStringList().join(',').toStdString();
  return stored.toString().toStdString();
}

void SettingsStore::setValue(const std::string& section, const std::string& name,
                             const std::string& text) {
  const QString key = storedKey(section, name);
  // A stored file name may begin with a U+FEFF.
  const QString value = TextWithEveryCharacter(text);
  // The value it already holds is not written again: the whole file would be written anew,
  // and start-up writes values that seldom change.
  const QVariant stored = settings_->value(key);
  if (stored.userType() == QMetaType::QString && stored.toString() == value) return;
  settings_->setValue(key, value);
  changed_ = true;
}

void SettingsStore::remove(const std::string& section, const std::string& name) {
  settings_->remove(storedKey(section, name));
  changed_ = true;
}

bool SettingsStore::sync() {
  if (!changed_) {
    settings_->sync();  // writes nothing: only reads what another writer changed
    return settings_->status() == QSettings::NoError;
  }
  const std::filesystem::path folder = SettingsFolder();
  NoteSaveStarting(folder, StoreFiles());
  settings_->sync();
  NoteSaveEnded(folder, StoreFiles());
  changed_ = false;
  return settings_->status() == QSettings::NoError;
}

namespace {
constexpr const char* kGpsValue = "GPS serial-USB connection string";
}

std::string ReadGpsConnectionText() {
  return SettingsStore(kTitleSettings).value("Settings", kGpsValue);
}

bool SaveGpsConnectionText(const std::string& text) {
  SettingsStore store(kTitleSettings);
  store.setValue("Settings", kGpsValue, text);
  return store.sync();
}

std::string GetSetting(const std::string& application, const std::string& section,
                       const std::string& name, const std::string& fallback) {
  const std::string text = SettingsStore(application).value(section, name);
  return text.empty() ? fallback : text;
}

void SaveSetting(const std::string& application, const std::string& section,
                 const std::string& name, const std::string& value) {
  SettingsStore store(application);
  store.setValue(section, name, value);
  store.sync();
}

}  // namespace bq
