#pragma once
// Where a printout goes when no printer is installed: a file the print dialog proposes.
#include <QString>

class QPrinter;
class QWidget;

namespace bq {

// `name` in `documents` when that folder exists and is writable, else in `home`; a name
// already taken gets " (2)", " (3)", ... before its extension, so that no printout
// silently replaces an earlier one.
QString ProposedPrintFile(const QString& documents, const QString& home, const QString& name);

// The printer dialog on `printer`, over `parent`. With no printer installed the printout
// becomes a PDF file, and the dialog proposes `fileName` in the user's Documents folder, or
// the home folder where there is none. False when the dialog was cancelled.
bool ChoosePrinter(QPrinter& printer, const QString& fileName, QWidget* parent);

}  // namespace bq
