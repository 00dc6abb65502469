/*
 * Proposes a PDF file for the printout when no printer is installed, then shows the print dialog
 * above the windows kept on top; ChoosePrinter changes the printer's output only when the printer
 * list is empty.
 */
#include "platform/print_file_proposal.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/modal_on_top.h"

namespace bq {

QString ProposedPrintFile(const QString& documents, const QString& home, const QString& name) {
  const QFileInfo folder(documents);
  const QDir dir(folder.isDir() && folder.isWritable() ? documents : home);
  const QFileInfo file(name);
  QString path = dir.filePath(name);
  // Numbering starts at 2, and completeBaseName keeps inner dots: with "Sky.pdf" and "Sky (2).pdf"
  // taken, the loop settles on "Sky (3).pdf"; "a.b.pdf" becomes "a.b (2).pdf".
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = dir.filePath(file.completeBaseName() + QString(" (%1).").arg(n) + file.suffix());
  return path;
}

bool ChoosePrinter(QPrinter& printer, const QString& fileName, QWidget* parent) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ProposedPrintFile(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation), fileName));
  }
  QPrintDialog dialog(&printer, parent);
  return ExecAboveKeptOnTop(dialog) == QDialog::Accepted;
}

}  // namespace bq
