// The note each write of the settings store keeps while it runs, through the program's own
// start, writes and end: whatever else stands at the note's name is never written through nor
// costs the start its time, and what a write killed half-way left goes at the next start
// while the user's copies of the settings files stay, and so does anything but a file at a
// copy's name.
#include <QAction>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "support/child_killed_midway.h"
#include "wired_program_fixture.h"
#include "support/file_contents.h"

namespace bq::test {
namespace {

namespace fs = std::filesystem;

class SettingsSaveNoteTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();
  }
  fs::path Folder() const { return settingsDir.path().toStdString(); }
  fs::path Note() const { return Folder() / "BrellQuarnetProject.ini.save-note"; }
  // Ticks or clears "Check for updates", which the program stores at once: a changing write.
  void ChangeAStoredValue() { window->menuItem("mnuUpdatesCheck")->trigger(); }
  std::string StoredUpdateTick() const {
    return GetSetting(kProjectSettings, "Options", "Automatic updates");
  }
};

// A note of 50 MB listing some 1.7 million copies, as no write of the program makes it.
const std::string& OversizedNote() {
  static const std::string note = [] {
    std::string text;
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t n = 0; text.size() < 50'000'000; ++n) {
      text += "BrellQuarnetProject.ini.";
      for (std::size_t digit = 0, rest = n; digit < 6; ++digit, rest /= letters.size())
        text += letters[rest % letters.size()];
      text += '\n';
    }
    return text + "end of note\n";
  }();
  return note;
}

// Something other than the program's own file planted at a name of the settings folder, made
// at `at` by `make` with a user's folder `elsewhere` outside the settings folder.
struct Planted {
  const char* name;
  std::function<void(const fs::path& at, const fs::path& elsewhere)> make;
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

void MakeLinkToAUsersFile(const fs::path& at, const fs::path& elsewhere) {
  fs::create_symlink(elsewhere / "Mine.ini", at);
}

void MakeNamedPipe(const fs::path& at, const fs::path&) {
  ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
}

// What may stand at the note's name.
const Planted kAtTheNotesName[] = {
    {"LinkToAUsersFile", MakeLinkToAUsersFile},
    {"LinkToAFileNotThereYet",
     [](const fs::path& note, const fs::path& elsewhere) {
       fs::create_symlink(elsewhere / "Made.ini", note);
     }},
    {"NamedPipe", MakeNamedPipe},
    {"OversizedNote",
     [](const fs::path& note, const fs::path&) {
       std::ofstream(note, std::ios::binary) << OversizedNote();
     }},
};

class AtTheNotesNameTest : public SettingsSaveNoteTest,
                           public ::testing::WithParamInterface<Planted> {};

// Found at start-up, or made while the program runs, it is never written through: a user's
// file it links to keeps its bytes and none is made outside the settings folder, through a
// start, a changing write and the end, and the write still goes on. The start reaches its
// first sky for no more processor time than with nothing there (twice, plus slack).
TEST_P(AtTheNotesNameTest, IsNeverWrittenThroughAndHoldsNoStart) {
  QTemporaryDir usersFolder;
  const fs::path elsewhere = usersFolder.path().toStdString();
  const std::string usersText = "[Options]\nmine=1\n";
  std::ofstream(elsewhere / "Mine.ini") << usersText;
  const auto make = [&] {
    std::error_code error;
    fs::remove(Note(), error);
    GetParam().make(Note(), elsewhere);
  };
  ASSERT_TRUE(StartProgram());
  const qint64 plain = CheapestStart([] {});
  const qint64 withIt = CheapestStart(make);
  EXPECT_LE(withIt, 2 * plain + 1000) << "with nothing there: " << plain << " ms";

  if (!fs::exists(fs::symlink_status(Note()))) make();  // made while the program runs
  ASSERT_EQ(StoredUpdateTick(), "0");
  ChangeAStoredValue();
  EXPECT_EQ(StoredUpdateTick(), "1");
  Exit();
  EXPECT_EQ(FileContents(elsewhere / "Mine.ini"), usersText);
  EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(elsewhere), {}),
            std::set<fs::path>{elsewhere / "Mine.ini"});
}

INSTANTIATE_TEST_SUITE_P(Things, AtTheNotesNameTest, ::testing::ValuesIn(kAtTheNotesName),
                         [](const auto& info) { return std::string(info.param.name); });

// What may stand at the name of a copy a killed write leaves, being no such copy.
const Planted kAtACopysName[] = {
    {"LinkToAUsersFile", MakeLinkToAUsersFile},
    {"NamedPipe", MakeNamedPipe},
    {"EmptyFolder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    {"FolderWithAFile",
     [](const fs::path& at, const fs::path&) {
       fs::create_directory(at);
       std::ofstream(at / "Mine.ini") << "[Options]\nin a folder=1\n";
     }},
};

// What stands at `at`, in full: its kind, permissions and inode, where a link points, a file's
// bytes, and each entry of a folder so told. The same text: nothing there was replaced or
// changed.
std::string Described(const fs::path& at) {
  struct stat status {};
  if (::lstat(at.c_str(), &status) != 0) return "nothing";
  std::ostringstream text;
  text << "mode " << std::oct << status.st_mode << std::dec << " inode " << status.st_ino;
  if (S_ISLNK(status.st_mode)) text << " -> " << fs::read_symlink(at).string();
  if (S_ISREG(status.st_mode)) text << ": " << FileContents(at);
  if (S_ISDIR(status.st_mode))
    for (const fs::path& entry : std::set<fs::path>(fs::directory_iterator(at), {}))
      text << "\n" << entry.filename().string() << ": " << Described(entry);
  return text.str();
}

class AtACopysNameTest : public SettingsSaveNoteTest,
                         public ::testing::WithParamInterface<Planted> {};

// Planted at the name of a killed write's copy, one listed in that write's whole note and one
// not, it is no copy: it stays as it was through the start that removes the copy the write
// did leave, through a changing write and the end, and a user's file it links to keeps its
// bytes.
TEST_P(AtACopysNameTest, StaysThroughTheStartAndAWrite) {
  QTemporaryDir usersFolder;
  const fs::path elsewhere = usersFolder.path().toStdString();
  std::ofstream(elsewhere / "Mine.ini") << "[Options]\nmine=1\n";
  const fs::path listed = Folder() / "BrellQuarnet.ini.QwErTy";
  const fs::path unlisted = Folder() / "BrellQuarnetProject.ini.AbCdEf";
  const fs::path leftover = Folder() / "BrellQuarnetProject.ini.ZxCvBn";
  for (const fs::path& at : {listed, unlisted}) GetParam().make(at, elsewhere);
  std::ofstream(leftover) << "[Options]\nZoom= 120%\n";
  std::ofstream(Note()) << listed.filename().string() << "\nend of note\n";
  const auto state = [&] {
    return std::vector<std::string>{Described(listed), Described(unlisted),
                                    Described(elsewhere)};
  };
  const std::vector<std::string> planted = state();

  ASSERT_TRUE(StartProgram());
  EXPECT_FALSE(fs::exists(fs::symlink_status(leftover))) << "the copy the write left";
  EXPECT_EQ(state(), planted) << "after the start";
  ASSERT_EQ(StoredUpdateTick(), "0");
  ChangeAStoredValue();
  EXPECT_EQ(StoredUpdateTick(), "1");
  EXPECT_EQ(state(), planted) << "after a changing write";
  Exit();
  EXPECT_EQ(state(), planted) << "after the end";
}

INSTANTIATE_TEST_SUITE_P(Things, AtACopysNameTest, ::testing::ValuesIn(kAtACopysName),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a write of the store is killed: `reached` tells, from the settings folder and the
// user's copies there, that the write has come to that point and gone no further.
struct CutPoint {
  const char* name;
  std::function<bool(const fs::path& folder, const std::map<std::string, std::string>& copies)>
      reached;
};

void PrintTo(const CutPoint& cut, std::ostream* out) { *out << cut.name; }

const CutPoint kCutPoints[] = {
    // Its lock made, empty: the process number is not yet written.
    {"AtItsLock",
     [](const fs::path& folder, const std::map<std::string, std::string>&) {
       std::error_code error;
       return fs::exists(folder / "BrellQuarnetProject.ini.lock", error);
     }},
    // Its new version named "BrellQuarnetProject.ini.XXXXXX" beside the file, not yet renamed
    // over it. The writer draws the six letters at random, and about one draw in 21 is all
    // lower case, all upper case or a capital followed by lower case, as a person names a copy:
    // a start leaves a copy so named alone, so the write is cut only at a draw of mixed case.
    {"AtItsRename",
     [](const fs::path& folder, const std::map<std::string, std::string>& copies) {
       const std::string prefix = "BrellQuarnetProject.ini.";
       for (const auto& entry : fs::directory_iterator(folder)) {
         const std::string name = entry.path().filename().string();
         if (name.size() != prefix.size() + 6 || !name.starts_with(prefix) ||
             copies.contains(name))
           continue;
         const auto upper = [](unsigned char c) { return std::isupper(c) != 0; };
         const auto capitals = std::count_if(name.begin() + prefix.size(), name.end(), upper);
         if (capitals != 0 && capitals != 6 && !(capitals == 1 && upper(name[prefix.size()])))
           return true;
       }
       return false;
     }},
};

class CutWriteTest : public SettingsSaveNoteTest,
                     public ::testing::WithParamInterface<CutPoint> {};

// The store's own write of a value, in a copy of the program killed at its lock or at its
// rename: the next start removes what it left and nothing else, so the user's copies of the
// settings files stay whatever their names, those made before the write with a tail like the
// writer's too, and its first changing write goes through. (That this write does not wait on
// the lock left is timed in bench/gui/settings_leftovers_bench.cpp.)
// Skipped where this test's children cannot be traced, as then no write can be cut.
TEST_P(CutWriteTest, TheNextStartRemovesWhatItLeftAndNothingElse) {
  if (RunInChildKilledWhen([] {}, [] { return false; }) == ChildEnd::NotTraced)
    GTEST_SKIP() << "a child of this test cannot be traced (this test runs under a tracer such "
                    "as strace -f, or ptrace is forbidden here), so no write can be cut";
  ASSERT_TRUE(StartProgram());
  Exit();
  const std::map<std::string, std::string> copies = {
      {"BrellQuarnetProject.ini.MyCopy", "[Options]\nZoom=mine\n"},
      {"BrellQuarnetProject.ini.oldCfg", "[Options]\nZoom=old\n"},
      {"BrellQuarnetProject.ini.kQzLmA", "[Options]\nZoom=random-looking\n"},
      {"BrellQuarnet.ini.Backup", "[Settings]\nMainLeft=1\n"}};
  for (const auto& [name, text] : copies) std::ofstream(Folder() / name) << text;
  std::set<std::string> expected = {"BrellQuarnetProject.ini", "BrellQuarnet.ini"};
  for (const auto& copy : copies) expected.insert(copy.first);

  // A write, cut or not, then the next start and its first changing write. A write
  // that ends before the cut point is reached is followed by another, of another value. Each
  // copy of the program skips a random number of its random draws, which it would otherwise
  // share with this test's process and with every other copy, as a started program does not.
  const auto writeThenStartAndWrite = [&](bool cut) {
    bool killed = false;
    for (int zoom = 110; zoom <= 200 && !killed; zoom += 10) {
      const std::string value = " " + std::to_string(cut ? zoom : 100) + "%";
      const ChildEnd end = RunInChildKilledWhen(
          [&value] {
            QRandomGenerator::global()->discard(QRandomGenerator::system()->bounded(1, 1000));
            SaveSetting(kProjectSettings, "Options", "Zoom", value);
          },
          [&] { return cut && GetParam().reached(Folder(), copies); });
      killed = end == ChildEnd::Killed;
      if (!cut) break;
    }
    EXPECT_EQ(killed, cut);
    EXPECT_EQ(GetParam().reached(Folder(), copies), cut) << "what the cut write left";
    EXPECT_TRUE(StartAgain());
    const std::string tick = StoredUpdateTick();
    ChangeAStoredValue();
    EXPECT_NE(StoredUpdateTick(), tick) << "the changing write";
    Exit();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder()))
      names.insert(entry.path().filename().string());
    EXPECT_EQ(names, expected);
    for (const auto& [name, text] : copies) EXPECT_EQ(FileContents(Folder() / name), text) << name;
  };
  writeThenStartAndWrite(false);
  writeThenStartAndWrite(true);
}

INSTANTIATE_TEST_SUITE_P(Points, CutWriteTest, ::testing::ValuesIn(kCutPoints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bq::test
