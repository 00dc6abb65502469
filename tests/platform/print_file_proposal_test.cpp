// The file a printout goes to when no printer is installed: a folder that exists and takes
// files, and a name of its own for every printout.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/print_file_proposal.h"

namespace bq::test {
namespace {

void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(PrintFileProposal, TheDocumentsFolderWhenItTakesFilesElseHome) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString home = root.filePath("home"), documents = root.filePath("home/Documents");
  ASSERT_TRUE(QDir().mkpath(home));
  // A new account: no documents folder yet.
  EXPECT_EQ(ProposedPrintFile(documents, home, "Search results.pdf"),
            home + "/Search results.pdf");
  ASSERT_TRUE(QDir().mkpath(documents));
  EXPECT_EQ(ProposedPrintFile(documents, home, "Moladim list.pdf"),
            documents + "/Moladim list.pdf");
  // A documents folder that takes no files.
  QFile::setPermissions(documents, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (!QFileInfo(documents).isWritable()) {  // root writes anywhere
    EXPECT_EQ(ProposedPrintFile(documents, home, "Moladim list.pdf"), home + "/Moladim list.pdf");
  }
  QFile::setPermissions(documents, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
}

TEST(PrintFileProposal, ATakenNameIsNumbered) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString first = ProposedPrintFile(folder.path(), folder.path(), "Search results.pdf");
  EXPECT_EQ(first, folder.filePath("Search results.pdf"));
  Touch(first);
  const QString second = ProposedPrintFile(folder.path(), folder.path(), "Search results.pdf");
  EXPECT_EQ(second, folder.filePath("Search results (2).pdf"));
  Touch(second);
  EXPECT_EQ(ProposedPrintFile(folder.path(), folder.path(), "Search results.pdf"),
            folder.filePath("Search results (3).pdf"));
}

}  // namespace
}  // namespace bq::test
