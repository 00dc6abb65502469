#pragma once
// The list of installers to download: the update window builds one entry from the installer's
// address on the update server. Entries are kept as fields, never joined into one text, so
// that a comma in the address or in the program folder cannot move a target.
#include <QString>
#include <filesystem>
#include <vector>

namespace bq {

struct DownloadTriple {
  QString url;                        // the installer's address
  std::filesystem::path target;       // the file written in the program folder
};

// The installer file name of an address, by the extension of the file its path names (not
// its query or any other part): "BrellQuarnetpro_update.exe" for ".exe",
// "BrellQuarnetpro_update.msi" for ".msi" (case-sensitive), else empty.
QString InstallerFileName(const QString& address);

// The list for the address text fetched from the server (blanks and line ends around it
// dropped): one entry with the program folder's installer file as target, or none when the
// text names neither kind of installer.
std::vector<DownloadTriple> BuildDownloadList(const QString& addressText);

}  // namespace bq
