// Downloading the installer the update server names: progress, failures, abort, the question
// afterwards, and that the downloaded file is never run.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "common/program_folder.h"
#include "platform/data_folder.h"
#include "update/download_list.h"
#include "update/download_window.h"
#include "update/file_download.h"
#include "update/installer_offer.h"
#include "update/update_window.h"
#include "update_fixture.h"

namespace bq::test {
namespace {

// The question after the download of "BrellQuarnetpro_update.exe" into `folder`.
std::string Question(const std::filesystem::path& folder) {
  // The tests compare the whole question for equality, so every character here, the CR-LF line
  // ends and the spacing included, must match what the program shows; only the folder part
  // changes, taken from path::string() of the folder that holds the file.
  return "The updates's download has completed successfully.\r\n"
         "\r\n"
         "Do you want to install this update at this time?\r\n"
         "\r\n"
         // Yes opens the folder that holds the file (it is never started) and ends the program.
         "(If you wish to install the update at this time, the folder that holds the update "
         "file will open and the Brellquarnet will close.\r\n"
         "If you choose to update later, you can find  the update file: "
         "BrellQuarnetpro_update.exe\r\n"
         "in the folder " +
         folder.string() + ".)";
}

// The failure message for a download error code and its text.
std::string FailureMessage(const char* number, const char* text) {
  // For example, FailureMessage("-2146697210", "File Not Found.") gives "Error Number:
  // -2146697210", a line end, "Error Description:", a line end, "File Not Found.", two line ends
  // and the closing request to download by hand.
  return std::string("Error Number: ") + number + "\r\nError Description:\r\n" + text +
         "\r\n\r\nPlease download the update manually from the link in our website..";
}

// The program folder as start-up sets it up, the per-user data folder of the program's name,
// under the data home `dataHome`, for the life of the object.
class StartUpDataFolder {
 public:
  // The initializer list saves the program folder, the data-home variable and both application
  // names before the body changes any of them, so the destructor can put them back.
  // SetUpProgramFolder is called last because the folder it sets up is built from all three: the
  // test below expects <data home>/BrellQuarnetProject/brellquarnet.
  explicit StartUpDataFolder(const QString& dataHome)
      : folder_(ProgramFolder()),
        dataHomeSet_(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
        dataHome_(qgetenv("XDG_DATA_HOME")),
        application_(QCoreApplication::applicationName()),
        organization_(QCoreApplication::organizationName()) {
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    QCoreApplication::setApplicationName("brellquarnet");
    QCoreApplication::setOrganizationName("BrellQuarnetProject");
    EXPECT_TRUE(SetUpProgramFolder());
  }
  // Puts back the program folder first, then the environment and the names, leaving later tests
  // with the process state they started with.
  ~StartUpDataFolder() {
    SetProgramFolder(folder_);
    if (dataHomeSet_)
      qputenv("XDG_DATA_HOME", dataHome_);
    else
      qunsetenv("XDG_DATA_HOME");
    QCoreApplication::setApplicationName(application_);
    QCoreApplication::setOrganizationName(organization_);
  }

 private:
  std::filesystem::path folder_;
  // Kept apart from dataHome_ because qgetenv gives an empty array both for an unset variable and
  // for one set to nothing; without it the destructor could not tell whether to restore or unset.
  bool dataHomeSet_;
  QByteArray dataHome_;
  QString application_, organization_;
};

// Each helper drives the program through its own windows against the fixture's local server;
// programEnds counts the calls of the end-program callback, so a test can check whether the
// program would have ended without the test process quitting.
class DownloadTest : public UpdateTest {
 protected:
  // The update window offering the newer version, with the installer's address on the server.
  std::unique_ptr<UpdateWindow> Offer(const QByteArray& address) {
    // The check reads the version number first and the installer's address only after the click,
    // so serving both here lets a test replace the address answer between Offer and the click.
    server.serve(LatestVersionNumberFile, kNewerVersion);
    server.serve(LatestVersionPathFile, address);
    auto window = std::make_unique<UpdateWindow>(nullptr, [this] { ++programEnds; });
    window->load();
    // The window comes up only once the server's answer has been read, so the test waits for it
    // instead of checking at once.
    EXPECT_TRUE(WaitFor([&] { return window->isVisible(); }));
    return window;
  }
  // Presses "Download  Update" and waits until the update service is over.
  void Download(UpdateWindow& window) {
    // The spy is made before the click so that an end signalled while the click is still being
    // handled is counted too.
    QSignalSpy ended(&window, &UpdateWindow::ended);
    QTest::mouseClick(window.cmdUpdate(), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return ended.count() == 1; }));
  }
  // Downloads a list straight through the progress window; returns it when it has ended.
  std::unique_ptr<DownloadWindow> DownloadList(std::vector<DownloadTriple> list) {
    auto window = std::make_unique<DownloadWindow>([this] { ++programEnds; });
    QSignalSpy ended(window.get(), &DownloadWindow::ended);
    window->showDownload(std::move(list), nullptr);
    EXPECT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    return window;
  }
  QByteArray Address(const char* path) const { return (server.base() + path).toUtf8(); }
  // The default is the name under which an .exe address is saved; the .msi test passes the other
  // name.
  std::filesystem::path Installer(const char* name = "BrellQuarnetpro_update.exe") const {
    return programFolder.path() / name;
  }
};

TEST_F(DownloadTest, AnsweringNoKeepsTheInstallerInTheProgramFolder) {
  // Large enough that the bar gets real progress reports; the maximum and value checked below must
  // both reach this size.
  const QByteArray installer(200000, 'x');
  server.serve("/files/setup.exe", installer);
  // The address text ends in a line break, as a text file on the server may; the request list
  // below shows it is still followed as the bare address.
  auto window = Offer(Address("/files/setup.exe") + "\r\n");
  // The splash is shown so the test can see it is gone by the time the question comes.
  ShowSplash();
  messages->answers.push_back(MessageBoxes::Answer::No);
  Download(*window);
  EXPECT_EQ(server.requests(), (QStringList{LatestVersionNumberFile, LatestVersionPathFile,
                                            "/files/setup.exe"}));
  EXPECT_TRUE(FileText(Installer()) == installer.toStdString());  // not printed: 200 kB
  EXPECT_EQ(ProgramFiles(), std::vector<std::string>{"BrellQuarnetpro_update.exe"});
  EXPECT_EQ(messages->texts, std::vector<std::string>{Question(programFolder.path())});
  EXPECT_EQ(CurrentSplash(), nullptr);  // closed before the question
  EXPECT_FALSE(window->loaded());
  // The window count goes back to 0 once the update service is over, while it stays -1 as long as
  // the offer is up.
  EXPECT_EQ(programState().windows.updateWindowOpen, 0);
  DownloadWindow* progress = window->downloadWindow();
  ASSERT_TRUE(progress);
  EXPECT_FALSE(progress->isVisible());
  // A result of true means the list was downloaded whole, which is why the bar ends with value and
  // maximum both at the file's size.
  EXPECT_EQ(progress->result(), true);
  EXPECT_EQ(progress->progressBar()->maximum(), installer.size());
  EXPECT_EQ(progress->progressBar()->value(), installer.size());
  // Answering No neither ends the program nor asks the desktop to open anything.
  EXPECT_EQ(programEnds, 0);
  EXPECT_TRUE(desktop.urls.empty());
}

// The program's files, the downloaded installer among them, lie in the per-user data folder
// that start-up sets up; the question names that folder, so a user who answers No knows where
// the file is.
TEST_F(DownloadTest, TheQuestionNamesThePerUserDataFolderThatHoldsTheFile) {
  // The data home is declared before startUp, so startUp's destructor restores the process state
  // before the temporary folder is removed.
  QTemporaryDir dataHome;
  const StartUpDataFolder startUp(dataHome.path());
  const std::filesystem::path folder =
      std::filesystem::path(dataHome.path().toStdString()) / "BrellQuarnetProject" / "brellquarnet";
  // An assertion, because every check below is against this folder and would mean nothing if
  // start-up picked another.
  ASSERT_EQ(ProgramFolder(), folder);
  server.serve("/files/setup.exe", "installer");
  auto window = Offer(Address("/files/setup.exe"));
  messages->answers.push_back(MessageBoxes::Answer::No);
  Download(*window);
  EXPECT_EQ(messages->texts, std::vector<std::string>{Question(folder)});
  EXPECT_EQ(FileText(folder / "BrellQuarnetpro_update.exe"), "installer");
  // The fixture's own program folder stays empty: the file went only to the folder start-up set
  // up.
  EXPECT_FALSE(std::filesystem::exists(programFolder.path() / "BrellQuarnetpro_update.exe"));
}

TEST_F(DownloadTest, AnsweringYesOpensTheFolderRunsNothingAndEndsTheProgram) {
  // The marker lies outside the program folder; the served installer is a shell script that would
  // create it if it were ever run.
  QTemporaryDir elsewhere;
  const QString marker = elsewhere.filePath("installer-ran");
  server.serve("/files/setup.exe", "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
  auto window = Offer(Address("/files/setup.exe"));
  messages->answers.push_back(MessageBoxes::Answer::Yes);
  Download(*window);
  ASSERT_EQ(desktop.urls.size(), 1u);
  // Yes hands the desktop the folder, not the installer file itself.
  EXPECT_EQ(desktop.urls[0], QUrl::fromLocalFile(QString::fromStdString(programFolder.path().string())));
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_EQ(messages->texts[0], Question(programFolder.path()));
  EXPECT_EQ(messages->texts[1],
            "The update file is " + Installer().string() +
                ".\r\nIt was not started. Before you run it, make sure that it is the genuine "
                "installer of the program's maker.");
  EXPECT_EQ(programEnds, 1);
  // The wait gives a started script time to create the marker, so its absence afterwards shows
  // nothing ran.
  QTest::qWait(200);
  EXPECT_FALSE(QFile::exists(marker));
  using std::filesystem::perms;
  // The saved file must carry no execute bit for owner, group or others.
  const perms mode = std::filesystem::status(Installer()).permissions();
  EXPECT_EQ(mode & (perms::owner_exec | perms::group_exec | perms::others_exec), perms::none);
}

TEST_F(DownloadTest, AFolderThatCannotBeOpenedIsReportedAndTheProgramStays) {
  server.serve("/files/setup.exe", "exe");
  // The fixture's opener is saved and a failing one put in; it is restored right after the
  // download and before the assertion below, which could return early and leave the failing opener
  // in place.
  const auto opener = folderOpener();
  folderOpener() = [](const QUrl&) { return false; };
  auto window = Offer(Address("/files/setup.exe"));
  messages->answers.push_back(MessageBoxes::Answer::Yes);
  Download(*window);
  folderOpener() = opener;
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_EQ(messages->texts[1], "The folder that holds the update could not be opened:\r\n" +
                                    programFolder.path().string() + "\r\nThe update file is " +
                                    Installer().string() + ".");
  // The failure is reported and the program does not end; the downloaded file is left where the
  // message says.
  EXPECT_EQ(programEnds, 0);
  EXPECT_EQ(FileText(Installer()), "exe");
}

TEST_F(DownloadTest, APlainHttpServerIsRefusedWithoutARequest) {
  // A plain http address is refused before any connection, which the empty request list and the
  // missing update window confirm.
  UseServer("http://updates.example.org");
  RunCheck();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0],
            "The update server http://updates.example.org is not an https address, so no "
            "update was looked for.\r\nSet \"Update server\" to the https address of the "
            "server.");
  EXPECT_EQ(messages->iconOf[messages->texts[0]], MessageBoxes::Icon::Exclamation);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_EQ(CurrentUpdateWindow(), nullptr);
}

// Only a whole installer from the update server's own host is kept.
TEST_F(DownloadTest, OnlyAWholeBodyFromTheServersHostCounts) {
  const QByteArray body(1000, 'i');
  // The same local server under the name localhost: the port is right, so only the check on the
  // host name can refuse it.
  const QByteArray elsewhere =
      QStringLiteral("http://localhost:%1/files/setup.exe").arg(QUrl(server.base()).port()).toUtf8();
  server.serve("/files/setup.exe", body);
  // The fields are status, body, stall and location: a 302 whose Location points back at the same
  // host.
  server.serve("/moved.exe", LocalHttpServer::Answer{302, {}, false, Address("/files/setup.exe")});
  server.serve("/away.exe", LocalHttpServer::Answer{302, {}, false, elsewhere});
  server.serve("/empty.exe", LocalHttpServer::Answer{204, {}});
  // The head announces 2000 bytes but only the 1000-byte body is sent, so the download ends short.
  server.serve("/short.exe", LocalHttpServer::Answer{200, body, false, {}, 2000});
  // Only 1000 bytes are sent; the refusal rests on the announced length alone.
  server.serve("/huge.exe", LocalHttpServer::Answer{200, body, false, {}, kMaxInstallerBytes + 1});
  struct Case {
    QByteArray address;
    const char* message;  // nothing: downloaded
  };
  const Case cases[] = {
      {Address("/moved.exe"), nullptr},  // a redirect on the same host is followed
      {Address("/away.exe"), "Redirect Failed."},
      {elsewhere, "Security Problem."},
      {Address("/empty.exe"), "Download Failure."},
      {Address("/short.exe"), "Download Failure."},  // announced 2000, sent 1000
      {Address("/huge.exe"), "Download Failure."},   // announced beyond 512 MB
  };
  // Each case starts from no installer and no messages, with a No queued for the question that
  // only a successful download asks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    std::filesystem::remove(Installer());
    messages->texts.clear();
    messages->answers.push_back(MessageBoxes::Answer::No);
    auto window = DownloadList(BuildDownloadList(c.address));
    if (!c.message) {
      EXPECT_EQ(window->result(), true);
      EXPECT_TRUE(FileText(Installer()) == body.toStdString());
      // The successful case has used its No on the question, so there is nothing to clear.
      continue;
    }
    ASSERT_EQ(messages->texts.size(), 1u);
    EXPECT_NE(messages->texts[0].find(c.message), std::string::npos) << messages->texts[0];
    EXPECT_EQ(window->result(), false);
    // A failed case must leave no file, whole or partial, in the program folder.
    EXPECT_TRUE(ProgramFiles().empty());
    // A failure asks no question, so the queued answer is dropped here rather than carried into
    // the next case.
    messages->answers.clear();
  }
}

// The installer's address is taken only from the server's own host: a redirect to another
// host gives no address, so nothing is downloaded.
TEST_F(DownloadTest, TheAddressTextStaysOnTheServersHost) {
  const QByteArray elsewhere =
      QStringLiteral("http://localhost:%1/other.txt").arg(QUrl(server.base()).port()).toUtf8();
  server.serve("/other.txt", Address("/files/setup.exe"));
  server.serve("/files/setup.exe", "exe");
  // The offer comes up with an empty address text; the redirect below replaces it before the
  // click, which is when the address is fetched.
  auto window = Offer({});
  server.serve(LatestVersionPathFile, LocalHttpServer::Answer{302, {}, false, elsewhere});
  QTest::mouseClick(window->cmdUpdate(), Qt::LeftButton);
  // A failed address fetch leaves the offer up for another try.
  ASSERT_TRUE(WaitFor([&] {
    // The wait ends only once the address was asked for and the button is enabled again, the sign
    // that the fetch failed and the offer stays up.
    return server.requests().contains(LatestVersionPathFile) && window->cmdUpdate()->isEnabled();
  }));
  // A short wait so that any request following the redirect would have reached the server before
  // the checks below.
  QTest::qWait(100);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(server.requests().contains("/other.txt"));
  EXPECT_FALSE(server.requests().contains("/files/setup.exe"));
  EXPECT_TRUE(ProgramFiles().empty());
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(DownloadTest, AnMsiAddressIsSavedAsTheMsiFile) {
  server.serve("/files/setup.msi", "msi");
  auto window = Offer(Address("/files/setup.msi"));
  // Cancel keeps the file like No and does not end the program.
  messages->answers.push_back(MessageBoxes::Answer::Cancel);
  Download(*window);
  EXPECT_EQ(FileText(Installer("BrellQuarnetpro_update.msi")), "msi");
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("the update file: BrellQuarnetpro_update.msi\r\n"),
            std::string::npos);
  EXPECT_EQ(programEnds, 0);
}

TEST_F(DownloadTest, AnAddressNamingNoInstallerDownloadsNothing) {
  // An address that names no installer is not fetched at all: no request, no message, no file.
  auto window = Offer(Address("/files/notes.txt"));
  Download(*window);
  EXPECT_EQ(server.requests(), (QStringList{LatestVersionNumberFile, LatestVersionPathFile}));
  EXPECT_FALSE(window->loaded());
  ASSERT_TRUE(window->downloadWindow());
  EXPECT_FALSE(window->downloadWindow()->isVisible());
  // No result at all, unlike false for a failed download: nothing was tried.
  EXPECT_EQ(window->downloadWindow()->result(), std::nullopt);
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_TRUE(ProgramFiles().empty());
}

TEST_F(DownloadTest, AFailedAddressFetchLeavesTheOfferUp) {
  // With no address text served, the server answers its path with 404.
  server.serve(LatestVersionNumberFile, kNewerVersion);  // no address text: 404
  auto window = std::make_unique<UpdateWindow>(nullptr, [] {});
  window->load();
  ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
  QTest::mouseClick(window->cmdUpdate(), Qt::LeftButton);
  // The button is disabled at once on the click, before the fetch has any answer.
  EXPECT_FALSE(window->cmdUpdate()->isEnabled());  // one fetch at a time
  ASSERT_TRUE(WaitFor([&] { return window->cmdUpdate()->isEnabled(); }));
  EXPECT_TRUE(window->isVisible());
  // The offer is still open, so the count stays at -1.
  EXPECT_EQ(programState().windows.updateWindowOpen, -1);
  EXPECT_EQ(window->downloadWindow(), nullptr);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(DownloadTest, AFailedDownloadIsReportedAndLeavesNoFile) {
  struct Case {
    QByteArray address;
    std::string message;
  };
  // A real file, so that a file address would have something to copy; it must still be refused.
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
    // No answer is queued, since a failed download asks no question.
    auto window = DownloadList(BuildDownloadList(c.address));
    EXPECT_EQ(messages->texts, std::vector<std::string>{c.message});
    EXPECT_EQ(window->result(), false);
    EXPECT_TRUE(ProgramFiles().empty());
  }
}

TEST_F(DownloadTest, TheWindowFollowsTheProgressAndEscapeAbortsTheList) {
  // The stalling answer sends the head and 150000 of these 300000 bytes, then holds the connection
  // open.
  const QByteArray installer(300000, 'y');
  server.serve("/files/slow.exe", LocalHttpServer::Answer{200, installer, true});
  server.serve("/files/next.exe", "next");
  auto window = std::make_unique<DownloadWindow>([this] { ++programEnds; });
  QSignalSpy ended(window.get(), &DownloadWindow::ended);
  std::vector<std::pair<qint64, qint64>> progress;
  // Every progress report is recorded so the test can check the total each one carries.
  QObject::connect(window->mydl(), &FileDownload::progressed,
                   [&](qint64 bytes, qint64 total) { progress.emplace_back(bytes, total); });
  window->showDownload({{Address("/files/slow.exe"), Installer()},
                        {Address("/files/next.exe"), Installer()}},
                       nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->progressLabel()->text(), Address("/files/slow.exe"));
  // Half the installer arrives, then the server holds.
  ASSERT_TRUE(WaitFor([&] { return window->progressBar()->value() == installer.size() / 2; }));
  EXPECT_EQ(window->progressBar()->maximum(), installer.size());
  // Each report's total is the whole size announced in the head.
  for (const auto& [bytes, total] : progress) EXPECT_EQ(total, installer.size());
  // A second start while a download is running is refused.
  EXPECT_FALSE(window->mydl()->start(Address("/files/next.exe"),
                                                       QString::fromStdString(Installer().string())));
  // Escape aborts the whole list: the label changes at once, and the window ends only when the
  // abort has gone through.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(window->progressLabel()->text(), "Cancelling...");
  ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
  EXPECT_EQ(window->result(), false);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(messages->texts.empty());
  // The half-received file is not left behind.
  EXPECT_TRUE(ProgramFiles().empty());  // neither the installer nor a part of it
  // The second entry of the list is never fetched after the abort.
  EXPECT_FALSE(server.requests().contains("/files/next.exe"));
}

TEST_F(DownloadTest, AKeptInstallerIsReplacedOnlyByAWholeNewOne) {
  // An installer kept from before, which a failed download must not touch.
  std::ofstream(Installer(), std::ios::binary) << "older";
  server.serve("/files/broken.exe", LocalHttpServer::Answer{500, "server error"});
  // No answer is queued: the failure asks no question.
  DownloadList({{Address("/files/broken.exe"), Installer()}});
  EXPECT_EQ(FileText(Installer()), "older");
  server.serve("/files/setup.exe", "newer");
  messages->answers.push_back(MessageBoxes::Answer::No);
  DownloadList({{Address("/files/setup.exe"), Installer()}});
  EXPECT_EQ(FileText(Installer()), "newer");
  // Only the installer itself is left, with no other file beside it.
  EXPECT_EQ(ProgramFiles(), std::vector<std::string>{"BrellQuarnetpro_update.exe"});
}

}  // namespace
}  // namespace bq::test
