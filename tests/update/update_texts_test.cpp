// The texts of the update service: the server's version text against the program's, the
// server's address in the store, the installer's file name, and the download error texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/program_folder.h"
#include "platform/settings_store.h"
#include "support/temp_program_folder.h"
#include "support/temp_settings_folder.h"
#include "update/download_list.h"
#include "update/file_download.h"
#include "update/update_server.h"
#include "update/version_check.h"

namespace bq::test {
namespace {

// Each text is parsed, then only parsed versions are compared with the program's own. kMalformed
// means the parse gives no value, kNotNewer means it parses but is not above 7.5.6, and kNewer
// means it is above.
TEST(VersionText, ComparedWithTheProgramAt756) {
  const ProgramVersion own = OwnVersion();
  enum Outcome { kNewer, kNotNewer, kMalformed };
  struct Case {
    const char* text;
    Outcome outcome;
  };
  // Surrounding blanks and a trailing line end are accepted. Inner blanks end a field's number, so
  // "7.5 .7" reads as 7, 5, 7 and is newer.
  const Case cases[] = {
      {"7.5.6", kNotNewer},     {"7.4.9", kNotNewer},  {"6.9.9", kNotNewer},
      {"7.05.6", kNotNewer},    {"7.5.7", kNewer},     {"7.6.0", kNewer},
      {"8.0.0", kNewer},        {" 7.5.7 ", kNewer},   {"7.5.7\r\n", kNewer},
      {"32767.0.0", kNewer},
      // Each field by its leading number, 0 when it has none; a fourth field is never read.
      {"7.5", kNotNewer},       {"7.6", kNewer},       {"8", kNewer},
      {"7.5.6.1", kNotNewer},   {"7.5.7.1", kNewer},   {"8.0.0 beta", kNewer},
      {"", kNotNewer},          {"new", kNotNewer},    {"7..6", kNotNewer},
      {"7.5.", kNotNewer},      {".5.6", kNotNewer},   {"7.5.-1", kNotNewer},
      {"7.5.7x", kNewer},       {"7.5 .7", kNewer},
      // A field beyond the 16-bit range fails the check.
      {"7.5.32768", kMalformed}, {"7.5.1e5", kMalformed},
  };
  // SCOPED_TRACE puts the case's text on any failure inside the loop, so a failing row can be told
  // apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ProgramVersion> server = ParseVersionText(c.text);
    // This is asserted before the dereference below, so a wrong parse result stops the test
    // instead of reading an empty optional.
    ASSERT_EQ(server.has_value(), c.outcome != kMalformed);
    if (server) {
      EXPECT_EQ(IsNewerVersion(*server, own), c.outcome == kNewer);
    }
  }
  // The loop checks only the comparison; these check the fields themselves. For example, "7..6"
  // reads its empty middle field as 0, giving 7.0.6.
  EXPECT_EQ(ParseVersionText("7.05.6"), (ProgramVersion{7, 5, 6}));
  EXPECT_EQ(ParseVersionText("7.6"), (ProgramVersion{7, 6, 0}));
  EXPECT_EQ(ParseVersionText("8.0.0 beta"), (ProgramVersion{8, 0, 0}));
  EXPECT_EQ(ParseVersionText("7..6"), (ProgramVersion{7, 0, 6}));
}

// The fixture's kNewerVersion of 7.5.7 counts as newer only while this holds.
TEST(VersionText, TheProgramsOwnVersionIs756) {
  EXPECT_EQ(OwnVersion(), (ProgramVersion{7, 5, 6}));
  EXPECT_EQ(OwnVersion(), ParseVersionText(BQ_VERSION));
}

TEST(UpdateServer, TheStoreNamesTheServer) {
  TempSettingsFolder settings;
  struct Case {
    const char* stored;
    const char* versionAddress;  // empty: no usable server
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"updates.example.org", "https://updates.example.org/BrellLatestVersionNum.txt"},
      {"https://updates.example.org/", "https://updates.example.org/BrellLatestVersionNum.txt"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/BrellLatestVersionNum.txt"},
      {"http://localhost", "http://localhost/BrellLatestVersionNum.txt"},
      {"http://updates.example.org", ""},  // plain http only on this computer
      {"ftp://updates.example.org", ""},
      {"file:///tmp", ""},
      {"https://updates.example.org/latest", ""},
      {"https://user@updates.example.org", ""},
      {"https://updates.example.org?x=1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SaveSetting(kProjectSettings, "Config", "Update server", c.stored);
    EXPECT_EQ(UpdateServerUrl(LatestVersionNumberFile).toString(), c.versionAddress);
    // The refusal text is non-empty only for plain http to a remote host, not for empty, ftp or
    // file values.
    EXPECT_EQ(PlainHttpServerRefusal().isEmpty(), std::string(c.stored) != "http://updates.example.org");
  }
  // The section and key are found regardless of case, and the path file is named the same way as
  // the number file.
  SaveSetting(kProjectSettings, "config", "UPDATE SERVER", "updates.example.org");
  EXPECT_EQ(UpdateServerUrl(LatestVersionPathFile).toString(),
            "https://updates.example.org/BrellLatestVersionPath.txt");
}

// The list has at most one entry. Its target name takes the extension of the address path's last
// part, and only lower-case .exe or .msi, so the query is ignored.
TEST(DownloadList, TheAddressNamesTheInstallerFile) {
  TempProgramFolder folder;
  struct Case {
    const char* address;
    const char* file;  // empty: no entry
  };
  const Case cases[] = {
      {"http://h/setup.exe", "BrellQuarnetpro_update.exe"},
      {"http://h/setup.msi\r\n", "BrellQuarnetpro_update.msi"},
      {"http://h/setup.msi?from=old.exe", "BrellQuarnetpro_update.msi"},  // the path's file
      {"http://h/setup.exe.txt", ""},
      {"http://h/setup.exe/notes.txt", ""},
      {"http://h/SETUP.EXE", ""},                                          // case counts
      {"http://h/notes.txt", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const std::vector<DownloadTriple> list = BuildDownloadList(c.address);
    // An empty expected name marks a case whose list must be empty.
    if (*c.file == 0) {
      EXPECT_TRUE(list.empty());
      continue;
    }
    ASSERT_EQ(list.size(), 1u);
    // The stored address is the trimmed one, so the "\r\n" case keeps no line end.
    EXPECT_EQ(list[0].url, QString(c.address).trimmed());
    EXPECT_EQ(list[0].target, folder.path() / c.file);
  }
  // A comma in the address stays in the address: the target is always the program folder's.
  const std::vector<DownloadTriple> list =
      BuildDownloadList("http://h/a.exe,/home/user/.profile,1,http://h/b.exe");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].target, folder.path() / "BrellQuarnetpro_update.exe");
}

// The four known codes get their own texts, and any other code, including 0, gets the same generic
// text.
TEST(BindErrorTexts, KnownCodesAndTheRest) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0x800C0002u, "Invalid URL."},
      {0x800C0004u, "Cannot Connect"},
      {0x800C000Bu, "Connection Timeout."},
      {0x800C0300u, "Cannot Replace SFP File."},
      {0x800C0012u, "Unknown (check if the program is running with ''administrator'' privilege)."},
      {0x80004004u, "Unknown (check if the program is running with ''administrator'' privilege)."},
      {0u, "Unknown (check if the program is running with ''administrator'' privilege)."},
  };
  // The codes are written unsigned and converted to std::int32_t, so codes such as 0x800C0002
  // arrive as negative values.
  for (const auto& [code, text] : cases) EXPECT_EQ(BindErrorText(std::int32_t(code)), text);
}

}  // namespace
}  // namespace bq::test
