#pragma once
// The per-user settings store: text values addressed by application, section and value name,
// one INI file per application in the settings folder. Section and value names are found
// without regard to case ("Automatic updates" and "Automatic Updates" are one value).
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

class QSettings;

namespace bq {

// The two applications of the store: the project key, and the program title that holds the
// window placement and the GPS connection text.
inline constexpr const char* kProjectSettings = "BrellQuarnetProject";
inline constexpr const char* kTitleSettings = "BrellQuarnet";

// The folder of the store's files: the per-user configuration folder of the program unless
// SetSettingsFolder chose another (tests point it at a temporary folder).
std::filesystem::path SettingsFolder();
void SetSettingsFolder(const std::filesystem::path& folder);

// Removes what a save of the store's files killed half-way left in the settings folder: the
// temporary copy with a random mixed-case tail ("BrellQuarnetProject.ini.kQzLmA") and an empty
// lock that the save made, known from the note it left (see RemoveSaveLeftovers); no other
// file. Run it at start-up, once the single-instance lock is held and before the store is
// written.
void RemoveSettingsLeftovers();

class SettingsStore {
 public:
  // Opens the store of one application ("<application>.ini" in the settings folder).
  explicit SettingsStore(const std::string& application);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The text of a value; empty when it was never written.
  std::string value(const std::string& section, const std::string& name) const;
  // Writes a value, keeping the spelling under which it is already stored; a value equal to
  // the stored one leaves the file as it stands.
  void setValue(const std::string& section, const std::string& name, const std::string& text);
  // Deletes a value; nothing when it does not exist.
  void remove(const std::string& section, const std::string& name);
  // Writes pending values to the file; false when the file cannot be written.
  bool sync();

 private:
  // "Section/Name" in the spelling the file already has, else as given.
  QString storedKey(const std::string& section, const std::string& name) const;
  std::unique_ptr<QSettings> settings_;
  bool changed_ = false;  // values set or removed since the last save
};

// One value read or written at once, for callers that touch a single value.
std::string GetSetting(const std::string& application, const std::string& section,
                       const std::string& name, const std::string& fallback = {});
void SaveSetting(const std::string& application, const std::string& section,
                 const std::string& name, const std::string& value);

// The GPS connection text ("GPS serial-USB connection string" of section "Settings" under the
// program title); empty when missing. Saving returns false when the store cannot be written.
std::string ReadGpsConnectionText();
bool SaveGpsConnectionText(const std::string& text);

}  // namespace bq
