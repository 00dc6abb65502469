#include "common/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <set>

#include "common/errors.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class FileReplacementTest : public ::testing::Test {
 protected:
  test::TempProgramFolder folder_;
};

// A new file is as readable as any new file; a replaced one keeps its own permissions.
TEST_F(FileReplacementTest, PermissionsAreThoseOfANewFileOrOfTheFileReplaced) {
  namespace fs = std::filesystem;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const auto created = folder_.path() / "Moladim.txt";
  ReplaceFileContents(created, "new\r\n");
  EXPECT_EQ(fs::status(created).permissions(), fs::perms(0666 & ~mask));

  const auto kept = folder_.path() / "orient.sav";
  folder_.write("orient.sav", "old\r\n");
  fs::permissions(kept, fs::perms(0640));
  ReplaceFileContents(kept, "new\r\n");
  EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0640));
}

// The file is never written in place: a reader that opened the old file still reads all of
// it, the name then holds all of the new one, and no temporary file stays behind.
TEST_F(FileReplacementTest, TheOldFileIsReplacedWholeNotOverwritten) {
  const auto file = folder_.path() / "Moladim.txt";
  folder_.write("Moladim.txt", "old contents\r\n");
  std::ifstream oldReader(file, std::ios::binary);
  ReplaceFileContents(file, "new\r\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldReader), {}), "old contents\r\n");
  EXPECT_EQ(Contents(file), "new\r\n");
  EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"Moladim.txt"});
}

// A replacement that cannot finish leaves what stood there and no temporary file.
TEST_F(FileReplacementTest, AFailureLeavesTheOldStateAndNoTemporaryFile) {
  const auto blocked = folder_.path() / "Moladim.txt";
  std::filesystem::create_directories(blocked / "inside");  // a folder cannot be renamed over
  try {
    ReplaceFileContents(blocked, "new\r\n");
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number(), kErrPathFileAccess);
  }
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"Moladim.txt"});
  EXPECT_THROW(ReplaceFileContents(folder_.path() / "no folder" / "x.txt", "x"), ProgramError);
}

// While the new version is written it has no name, so a kill then leaves nothing beside the
// file; dropped unfinished, it leaves the old file as it was.
TEST_F(FileReplacementTest, TheNewVersionHasNoNameWhileItIsWritten) {
  const auto file = folder_.path() / "Demos.txt";
  folder_.write("Demos.txt", "old\r\n");
  {
    FileReplacement replacement(file);
    replacement.write("new, but ");
    replacement.write("not finished");
    EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"Demos.txt"});
  }
  EXPECT_EQ(Contents(file), "old\r\n");
  EXPECT_EQ(Names(folder_.path()), std::set<std::string>{"Demos.txt"});
}

// What a replacement killed between naming and renaming left beside a file goes with that
// file's next replacement; the leftovers of other files and names that only look alike stay.
TEST_F(FileReplacementTest, TheNextReplacementRemovesTheLeftoversOfTheSameFile) {
  for (const char* name : {"Mine.ser.~k4Lm9Q", "Mine.ser.~000000"}) folder_.write(name, "half");
  std::set<std::string> kept = {"Mine.ser",         "Mine.sea.~k4Lm9Q", "Mine.ser.bak",
                                "Mine.ser.1234567", "xMine.ser.~k4Lm9Q", "Mine.ser.k4-m9Q",
                                "Mine.ser.backup",  "Mine.ser.k4Lm9Q"};
  for (const std::string& name : kept) folder_.write(name, "keep");
  std::filesystem::create_directory(folder_.path() / "Mine.ser.folder");  // no file: it stays
  kept.insert("Mine.ser.folder");
  ReplaceFileContents(folder_.path() / "Mine.ser", "new\r\n");
  EXPECT_EQ(Names(folder_.path()), kept);
  EXPECT_EQ(Contents(folder_.path() / "Mine.ser"), "new\r\n");
}

// Start-up clears the temporary files of replacements that a kill cut short, for every file
// the program replaces in its folder, and the re-sort copy of the place list, but nothing else.
TEST_F(FileReplacementTest, LeftoversOfInterruptedReplacementsAreRemoved) {
  for (const char* name :
       {"orient.sav.~a1B2c3", "brellworl.sav.~XyZ789", "Moladim.txt.~Q0w9E8", "brellworl.tmp",
        "brellworl.tmp.~Ab12Cd", "Demos.txt.~a1B2c3", "Search.txt.~a1B2c3", "Moons.txt.~a1B2c3",
        "Tavrin_20b_1.sci.~a1B2c3", "Imported.SCI.~a1B2c3", "Mine.ser.~a1B2c3", "Mine.sea.~a1B2c3",
        "BrellQuarnetpro_update.exe.~a1B2c3"})
    folder_.write(name, "half");
  const std::set<std::string> kept = {"orient.sav",         "brellworl.sav",
                                      "Moladim.txt",        "orient.sav.bak",
                                      "orient.sav.1234567", "notes.txt.abcdef",
                                      "orient.sav.ab-cde",  "BrellQuarnet_Constants.txt",
                                      "Demos.txt",          "Tavrin_20b_1.sci",
                                      "Tavrin_20b_1.sci.bak", "sci.~a1B2c3",
                                      "Demos.txt.backup",   "orient.sav.a1B2c3"};
  for (const std::string& name : kept) folder_.write(name, "keep");
  RemoveReplacementLeftovers(folder_.path());
  EXPECT_EQ(Names(folder_.path()), kept);
}

// Another writer's save cut short by a kill: what appeared in the folder since its note began
// goes (a temporary copy with six random letters of both cases, an empty lock), for the named
// files only, and the note with it. A user's copies named alike stay, those with a random-looking
// tail too when they were there before the save; so do a live writer's lock, look-alikes, other
// files' and folders.
TEST_F(FileReplacementTest, LeftoversOfAnotherWritersCutSaveAreRemovedAndNothingElse) {
  const std::vector<std::string> files = {"Store.ini", "Other.ini"};
  std::set<std::string> kept = {
      "Store.ini",        "Store.ini.bak",     "Store.ini.backup",  "Store.ini.BACKUP",
      "Store.ini.Backup", "Store.ini.before",  "Store.ini.2024ok",  "Store.ini.000000",
      "Store.ini.k4LmQz", "Store.ini.kQLmQzz", "Store.ini.k4-mQz",  "Store.ini.~k4LmQz",
      "xStore.ini.k4LmQz", "Third.ini.AbCdEf", "Third.ini.lock",    "notes.txt",
      "Store.ini.lockfile", "Store.ini.MyCopy", "Other.ini.oldCfg"};
  for (const std::string& name : kept) folder_.write(name, name == "Third.ini.lock" ? "" : "keep");
  std::filesystem::create_directory(folder_.path() / "Store.ini.Folder");
  kept.insert("Store.ini.Folder");

  NoteSaveStarting(folder_.path(), files);
  for (const char* name : {"Store.ini.xKzQwE", "Store.ini.kQLmQz", "Store.ini.ABCdef",
                           "Store.ini.aBCDEF", "Other.ini.AbCdEf"})
    folder_.write(name, "half");
  for (const char* name : {"Store.ini.lock", "Store.ini.lock.rmlock", "Other.ini.lock"})
    folder_.write(name, "");
  folder_.write("Other.ini.lock.rmlock", "4242\nhost\nprogram\n");
  folder_.write("Store.ini.saving", "a copy the user made while the save ran");
  kept.insert({"Other.ini.lock.rmlock", "Store.ini.saving"});
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(Names(folder_.path()), kept);
}

// With no note, or a note cut short (its save never began), nothing but the note goes; a save
// that ends takes its note away.
TEST_F(FileReplacementTest, WithoutAWholeNoteOfACutSaveNothingIsRemoved) {
  const std::vector<std::string> files = {"Store.ini"};
  const std::set<std::string> kept = {"Store.ini", "Store.ini.kQLmQz", "Store.ini.lock"};
  for (const std::string& name : kept) folder_.write(name, name == "Store.ini" ? "keep" : "");
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(Names(folder_.path()), kept);

  folder_.write("Store.ini.save-note", "Store.ini.kQLm");
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(Names(folder_.path()), kept);

  NoteSaveStarting(folder_.path(), files);
  EXPECT_NE(Names(folder_.path()), kept);
  NoteSaveEnded(folder_.path(), files);
  EXPECT_EQ(Names(folder_.path()), kept);
}

}  // namespace
}  // namespace bq
