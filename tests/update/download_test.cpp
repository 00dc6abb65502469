// Downloading the installer the update server names: progress, failures, abort, the question
// afterwards, and that the downloaded file is never run.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "update/frm_dnload.h"
#include "update/kels_dl.h"
#include "update/update_window.h"
#include "update_fixture.h"

namespace bq::test {
namespace {

const std::string kQuestion =
    "The updates's download has completed successfully.\r\n"
    "\r\n"
    "Do you want to install this update at this time?\r\n"
    "\r\n"
    "(If you wish to install the update at this time, the Brellquarnet will close.\r\n"
    "If you choose to update later, you can find  the update file: "
    "BrellQuarnetpro_update.exe\r\n"
    "in your BrellQuarnet program directory.)";

// The failure message for a download error code and its text.
std::string FailureMessage(const char* number, const char* text) {
  return std::string("Error Number: ") + number + "\r\nError Description:\r\n" + text +
         "\r\n\r\nPlease download the update manually from the link in our website..";
}

class DownloadTest : public UpdateTest {
 protected:
  // The update window offering the newer version, with the installer's address on the server.
  std::unique_ptr<VortaUpdatefrm> Offer(const QByteArray& address) {
    server.serve(LatestVersionNumberFile, kNewerVersion);
    server.serve(LatestVersionPathFile, address);
    auto form = std::make_unique<VortaUpdatefrm>(nullptr, [this] { ++programEnds; });
    form->Form_Load();
    EXPECT_TRUE(WaitFor([&] { return form->isVisible(); }));
    return form;
  }
  // Presses "Download  Update" and waits until the update service is over.
  void Download(VortaUpdatefrm& form) {
    QSignalSpy ended(&form, &VortaUpdatefrm::ended);
    QTest::mouseClick(form.cmdUpdate(), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return ended.count() == 1; }));
  }
  // Downloads a list straight through the progress window; returns it when it has ended.
  std::unique_ptr<FrmDnLoad> DownloadList(std::vector<DownloadTriple> list) {
    auto window = std::make_unique<FrmDnLoad>([this] { ++programEnds; });
    QSignalSpy ended(window.get(), &FrmDnLoad::ended);
    window->ShowDownLoad(std::move(list), nullptr);
    EXPECT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    return window;
  }
  QByteArray Address(const char* path) const { return (server.base() + path).toUtf8(); }
  std::filesystem::path Installer(const char* name = "BrellQuarnetpro_update.exe") const {
    return programFolder.path() / name;
  }
};

TEST_F(DownloadTest, AnsweringNoKeepsTheInstallerInTheProgramFolder) {
  const QByteArray installer(200000, 'x');
  server.serve("/files/setup.exe", installer);
  auto form = Offer(Address("/files/setup.exe") + "\r\n");
  ShowSplash();
  messages->answers.push_back(MessageBoxes::Answer::No);
  Download(*form);
  EXPECT_EQ(server.requests(), (QStringList{LatestVersionNumberFile, LatestVersionPathFile,
                                            "/files/setup.exe"}));
  EXPECT_TRUE(FileText(Installer()) == installer.toStdString());  // not printed: 200 kB
  EXPECT_EQ(ProgramFiles(), std::vector<std::string>{"BrellQuarnetpro_update.exe"});
  EXPECT_EQ(messages->texts, std::vector<std::string>{kQuestion});
  EXPECT_EQ(CurrentSplash(), nullptr);  // closed before the question
  EXPECT_FALSE(form->loaded());
  EXPECT_EQ(module1().windows.updateWindowOpen, 0);
  FrmDnLoad* progress = form->downloadWindow();
  ASSERT_TRUE(progress);
  EXPECT_FALSE(progress->isVisible());
  EXPECT_EQ(progress->result(), true);
  EXPECT_EQ(progress->progressBar1()->maximum(), installer.size());
  EXPECT_EQ(progress->progressBar1()->value(), installer.size());
  EXPECT_EQ(programEnds, 0);
  EXPECT_TRUE(desktop.urls.empty());
}

TEST_F(DownloadTest, AnsweringYesOpensTheFolderRunsNothingAndEndsTheProgram) {
  QTemporaryDir elsewhere;
  const QString marker = elsewhere.filePath("installer-ran");
  server.serve("/files/setup.exe", "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
  auto form = Offer(Address("/files/setup.exe"));
  messages->answers.push_back(MessageBoxes::Answer::Yes);
  Download(*form);
  ASSERT_EQ(desktop.urls.size(), 1u);
  EXPECT_EQ(desktop.urls[0], QUrl::fromLocalFile(QString::fromStdString(programFolder.path().string())));
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_EQ(messages->texts[0], kQuestion);
  EXPECT_EQ(messages->texts[1],
            "The update file BrellQuarnetpro_update.exe was not started: nothing can check that "
            "it is the genuine installer.\r\nRun it yourself from its folder:\r\n" +
                programFolder.path().string());
  EXPECT_EQ(programEnds, 1);
  QTest::qWait(200);
  EXPECT_FALSE(QFile::exists(marker));
  using std::filesystem::perms;
  const perms mode = std::filesystem::status(Installer()).permissions();
  EXPECT_EQ(mode & (perms::owner_exec | perms::group_exec | perms::others_exec), perms::none);
}

TEST_F(DownloadTest, AnMsiAddressIsSavedAsTheMsiFile) {
  server.serve("/files/setup.msi", "msi");
  auto form = Offer(Address("/files/setup.msi"));
  messages->answers.push_back(MessageBoxes::Answer::Cancel);
  Download(*form);
  EXPECT_EQ(FileText(Installer("BrellQuarnetpro_update.msi")), "msi");
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("the update file: BrellQuarnetpro_update.msi\r\n"),
            std::string::npos);
  EXPECT_EQ(programEnds, 0);
}

TEST_F(DownloadTest, AnAddressNamingNoInstallerDownloadsNothing) {
  auto form = Offer(Address("/files/notes.txt"));
  Download(*form);
  EXPECT_EQ(server.requests(), (QStringList{LatestVersionNumberFile, LatestVersionPathFile}));
  EXPECT_FALSE(form->loaded());
  ASSERT_TRUE(form->downloadWindow());
  EXPECT_FALSE(form->downloadWindow()->isVisible());
  EXPECT_EQ(form->downloadWindow()->result(), std::nullopt);
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_TRUE(ProgramFiles().empty());
}

TEST_F(DownloadTest, AFailedAddressFetchLeavesTheOfferUp) {
  server.serve(LatestVersionNumberFile, kNewerVersion);  // no address text: 404
  auto form = std::make_unique<VortaUpdatefrm>(nullptr, [] {});
  form->Form_Load();
  ASSERT_TRUE(WaitFor([&] { return form->isVisible(); }));
  QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
  EXPECT_FALSE(form->cmdUpdate()->isEnabled());  // one fetch at a time
  ASSERT_TRUE(WaitFor([&] { return form->cmdUpdate()->isEnabled(); }));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(module1().windows.updateWindowOpen, -1);
  EXPECT_EQ(form->downloadWindow(), nullptr);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(DownloadTest, AFailedDownloadIsReportedAndLeavesNoFile) {
  struct Case {
    QByteArray address;
    std::string message;
  };
  TempProgramFolder otherFolder;  // a file elsewhere that a file address would copy
  otherFolder.write("setup.exe", "local");
  const Case cases[] = {
      {Address("/files/missing.exe"), FailureMessage("-2146697210", "File Not Found.")},
      {(ClosedLocalAddress() + "/setup.exe").toUtf8(),
       FailureMessage("-2146697212", "Cannot Connect")},
      {QUrl::fromLocalFile(QString::fromStdString((otherFolder.path() / "setup.exe").string()))
           .toEncoded(),
       FailureMessage("-2146697203", "Unknown Protocol.")},
      {"setup.exe", FailureMessage("-2146697214", "Invalid URL.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    messages->texts.clear();
    auto window = DownloadList(BuildDownloadList(c.address));
    EXPECT_EQ(messages->texts, std::vector<std::string>{c.message});
    EXPECT_EQ(window->result(), false);
    EXPECT_TRUE(ProgramFiles().empty());
  }
}

TEST_F(DownloadTest, TheWindowFollowsTheProgressAndEscapeAbortsTheList) {
  const QByteArray installer(300000, 'y');
  server.serve("/files/slow.exe", LocalHttpServer::Answer{200, installer, true});
  server.serve("/files/next.exe", "next");
  auto window = std::make_unique<FrmDnLoad>([this] { ++programEnds; });
  QSignalSpy ended(window.get(), &FrmDnLoad::ended);
  std::vector<std::pair<qint64, qint64>> progress;
  QObject::connect(window->mydl(), &KelsDL::KelDLProg,
                   [&](qint64 bytes, qint64 total) { progress.emplace_back(bytes, total); });
  window->ShowDownLoad({{Address("/files/slow.exe"), Installer()},
                        {Address("/files/next.exe"), Installer()}},
                       nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->label1()->text(), Address("/files/slow.exe"));
  // Half the installer arrives, then the server holds.
  ASSERT_TRUE(WaitFor([&] { return window->progressBar1()->value() == installer.size() / 2; }));
  EXPECT_EQ(window->progressBar1()->maximum(), installer.size());
  for (const auto& [bytes, total] : progress) EXPECT_EQ(total, installer.size());
  EXPECT_FALSE(window->mydl()->StartTheStinkinDownLoad(Address("/files/next.exe"),
                                                       QString::fromStdString(Installer().string())));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(window->label1()->text(), "Cancelling...");
  ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
  EXPECT_EQ(window->result(), false);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_TRUE(ProgramFiles().empty());  // neither the installer nor a part of it
  EXPECT_FALSE(server.requests().contains("/files/next.exe"));
}

TEST_F(DownloadTest, AKeptInstallerIsReplacedOnlyByAWholeNewOne) {
  std::ofstream(Installer(), std::ios::binary) << "older";
  server.serve("/files/broken.exe", LocalHttpServer::Answer{500, "server error"});
  DownloadList({{Address("/files/broken.exe"), Installer()}});
  EXPECT_EQ(FileText(Installer()), "older");
  server.serve("/files/setup.exe", "newer");
  messages->answers.push_back(MessageBoxes::Answer::No);
  DownloadList({{Address("/files/setup.exe"), Installer()}});
  EXPECT_EQ(FileText(Installer()), "newer");
  EXPECT_EQ(ProgramFiles(), std::vector<std::string>{"BrellQuarnetpro_update.exe"});
}

}  // namespace
}  // namespace bq::test
