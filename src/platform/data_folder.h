#pragma once
// The per-user program folder on this system: the XDG data location of the application,
// created on first start and seeded with the data files the program ships.
#include <QString>

namespace bq {
// A folder of files the program ships ("program", "help"): next to the installed program,
// else in the source tree's data folder.
QString ShippedFolder(const QString& name);
// Creates `folder` when missing and copies into it every file of `shippedFolder` that the
// user does not have yet; never overwrites the user's copies. Returns false when the folder
// cannot be created.
bool SeedProgramFolder(const QString& folder, const QString& shippedFolder);
// The XDG data folder of the application, made ready and installed as ProgramFolder().
bool SetUpProgramFolder();
}  // namespace bq
