#pragma once
// Texts the splash window and the about box share.
#include <QString>

namespace bq {

// "Version " and the program's version as major.minor.revision.
QString VersionText();
// The notice line of the splash; it ends in the current year.
QString CopyrightText();

}  // namespace bq
