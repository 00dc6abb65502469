#pragma once
// What happens to a downloaded installer: the user is asked whether to install it now, and on
// Yes it is handed to the user, never run by the program. The update server's texts carry no
// checksum or signature, so nothing can check that the file is the genuine installer (and a
// Windows installer cannot run here in any case): its folder is opened instead.
#include <QUrl>
#include <filesystem>
#include <functional>

namespace bq {

// Asks, titled "Update installer" with Yes, No and Cancel, whether to install the downloaded
// `installer` now ("The updates's download has completed successfully." ... seven lines
// joined by CR LF), naming its file and the folder that holds it, so that a user who answers
// No knows where to find it. True on Yes.
bool AskToInstallUpdate(const std::filesystem::path& installer);

// Opens the folder holding `installer` with the desktop's file manager (the file itself is
// neither opened nor started) and tells the user where the file is, that it was not started
// and that it is to be checked before it is run. Returns false, having said so, when the
// folder could not be opened (the program then stays open).
bool HandOverInstaller(const std::filesystem::path& installer);

// How the desktop opens a folder; tests replace it.
std::function<bool(const QUrl& folder)>& folderOpener();

}  // namespace bq
