#pragma once
// The per-user settings store: text values addressed by application, section and value name,
// one INI file per application in the settings folder. Value names are found without regard
// to case, as the program has always written some of them in two spellings.
#include <QString>
#include <string>

namespace bq {

// The folder of the INI files; by default the user's configuration folder of the program.
QString SettingsFolder();
// Points the store at another folder (tests use a temporary one); empty restores the default.
void SetSettingsFolder(const QString& folder);

// The stored text, or `fallback` when the value was never written.
std::string GetSetting(const std::string& application, const std::string& section,
                       const std::string& name, const std::string& fallback = {});
// Stores the text at once; an existing value of another spelling is overwritten in place.
void SaveSetting(const std::string& application, const std::string& section,
                 const std::string& name, const std::string& value);

}  // namespace bq
