#pragma once
// Where a printout goes when no printer is installed: a file the print dialog proposes.
#include <QString>

namespace bq {

// `name` in `documents` when that folder exists and is writable, else in `home`; a name
// already taken gets " (2)", " (3)", ... before its extension, so that no printout
// silently replaces an earlier one.
QString ProposedPrintFile(const QString& documents, const QString& home, const QString& name);

}  // namespace bq
