#include "common/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <set>

#include "common/errors.h"
#include "support/temp_program_folder.h"
#include "support/file_contents.h"

namespace bq {
namespace {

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

// A file whose mode lets nobody write it, or this user not, stays as it is, contents and mode,
// whoever runs the program (root, whom no permission stops, too); one that some write bit
// leaves writable to this user is replaced.
TEST_F(FileReplacementTest, AReadOnlyFileIsLeftAsItIs) {
  namespace fs = std::filesystem;
  const auto file = folder_.path() / "orient.sav";
  const struct {
    unsigned mode;
    bool replaced;
  } cases[] = {{0444, false}, {0400, false}, {0555, false},
               {0644, true},  {0600, true},  {0200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode));
    fs::remove(file);
    folder_.write("orient.sav", "old\r\n");
    fs::permissions(file, fs::perms(c.mode));
    if (c.replaced) {
      EXPECT_NO_THROW(ReplaceFileContents(file, "new\r\n"));
    } else {
      try {
        ReplaceFileContents(file, "new\r\n");
        ADD_FAILURE() << "no error";
      } catch (const ProgramError& error) {
        EXPECT_EQ(error.number(), kErrPathFileAccess);
      }
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(c.mode));
    EXPECT_EQ(folder_.names(), std::set<std::string>{"orient.sav"});
    fs::permissions(file, fs::perms(0600));  // readable, whoever runs the test
    EXPECT_EQ(test::FileContents(file), c.replaced ? "new\r\n" : "old\r\n");
  }
}

// The file is never written in place: a reader that opened the old file still reads all of
// it, the name then holds all of the new one, and no temporary file stays behind.
TEST_F(FileReplacementTest, TheOldFileIsReplacedWholeNotOverwritten) {
  const auto file = folder_.path() / "Moladim.txt";
  folder_.write("Moladim.txt", "old contents\r\n");
  std::ifstream oldReader(file, std::ios::binary);
  ReplaceFileContents(file, "new\r\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldReader), {}), "old contents\r\n");
  EXPECT_EQ(test::FileContents(file), "new\r\n");
  EXPECT_EQ(folder_.names(), std::set<std::string>{"Moladim.txt"});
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
  EXPECT_EQ(folder_.names(), std::set<std::string>{"Moladim.txt"});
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
    EXPECT_EQ(folder_.names(), std::set<std::string>{"Demos.txt"});
  }
  EXPECT_EQ(test::FileContents(file), "old\r\n");
  EXPECT_EQ(folder_.names(), std::set<std::string>{"Demos.txt"});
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
  EXPECT_EQ(folder_.names(), kept);
  EXPECT_EQ(test::FileContents(folder_.path() / "Mine.ser"), "new\r\n");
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
  EXPECT_EQ(folder_.names(), kept);
}

}  // namespace
}  // namespace bq
