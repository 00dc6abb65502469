#include "common/save_note.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "support/temp_program_folder.h"

namespace bq {
namespace {

namespace fs = std::filesystem;

class SaveNoteTest : public ::testing::Test {
 protected:
  fs::path In(const std::string& name) const { return folder_.path() / name; }
  std::string Contents(const std::string& name) const {
    std::ifstream in(In(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  test::TempProgramFolder folder_;
};

// Another writer's save cut short by a kill: what appeared in the folder since its note began
// goes (a temporary copy with six random letters of both cases, an empty lock), for the named
// files only, and the note with it. A user's copies named alike stay, those with a random-looking
// tail too when they were there before the save; so do a live writer's lock, look-alikes, other
// files' and folders.
TEST_F(SaveNoteTest, LeftoversOfAnotherWritersCutSaveAreRemovedAndNothingElse) {
  const std::vector<std::string> files = {"Store.ini", "Other.ini"};
  std::set<std::string> kept = {
      "Store.ini",        "Store.ini.bak",     "Store.ini.backup",  "Store.ini.BACKUP",
      "Store.ini.Backup", "Store.ini.before",  "Store.ini.2024ok",  "Store.ini.000000",
      "Store.ini.k4LmQz", "Store.ini.kQLmQzz", "Store.ini.k4-mQz",  "Store.ini.~k4LmQz",
      "xStore.ini.k4LmQz", "Third.ini.AbCdEf", "Third.ini.lock",    "notes.txt",
      "Store.ini.lockfile", "Store.ini.MyCopy", "Other.ini.oldCfg"};
  for (const std::string& name : kept) folder_.write(name, name == "Third.ini.lock" ? "" : "keep");
  fs::create_directory(In("Store.ini.Folder"));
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
  EXPECT_EQ(folder_.names(), kept);
}

// With no note, or a note cut short (its save never began), nothing but the note goes; a save
// that ends takes its note away.
TEST_F(SaveNoteTest, WithoutAWholeNoteOfACutSaveNothingIsRemoved) {
  const std::vector<std::string> files = {"Store.ini"};
  const std::set<std::string> kept = {"Store.ini", "Store.ini.kQLmQz", "Store.ini.lock"};
  for (const std::string& name : kept) folder_.write(name, name == "Store.ini" ? "keep" : "");
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(folder_.names(), kept);

  folder_.write("Store.ini.save-note", "Store.ini.kQLm");
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(folder_.names(), kept);

  NoteSaveStarting(folder_.path(), files);
  EXPECT_NE(folder_.names(), kept);
  NoteSaveEnded(folder_.path(), files);
  EXPECT_EQ(folder_.names(), kept);
}

// What may stand at the note's name instead of a note the writer wrote there.
struct AtTheNotesName {
  const char* what;
  std::function<void(const fs::path& note, const fs::path& usersFile)> make;
  bool stays;  // it is no file or link, so no note takes its place and nothing removes it
};

void PrintTo(const AtTheNotesName& at, std::ostream* out) { *out << at.what; }

const AtTheNotesName kAtTheNotesName[] = {
    {"a link to a user's file",
     [](const fs::path& note, const fs::path& file) { fs::create_symlink(file, note); }, false},
    {"a link to a file not there yet",
     [](const fs::path& note, const fs::path& file) {
       fs::create_symlink(file.string() + ".new", note);
     },
     false},
    {"a named pipe",
     [](const fs::path& note, const fs::path&) { ASSERT_EQ(::mkfifo(note.c_str(), 0600), 0); },
     true},
    {"a folder", [](const fs::path& note, const fs::path&) { fs::create_directory(note); }, true},
};

// The note is written only as a new file of its own: what stood at its name is never written
// through nor read as a note, a link goes without its file, and anything else stays while the
// save goes on unnoted. The user's file keeps its bytes through a start that finds such a thing
// where a note would be, and through a note's start and end.
class WhatStandsAtTheNotesName : public SaveNoteTest,
                                  public ::testing::WithParamInterface<AtTheNotesName> {};

TEST_P(WhatStandsAtTheNotesName, IsNeverWrittenThroughNorTakenForANote) {
  const std::vector<std::string> files = {"Store.ini"};
  const fs::path note = In("Store.ini.save-note");
  const std::string usersText = "end of note\n";  // read as a note, it would list no copy
  folder_.write("Mine.txt", usersText);
  folder_.write("Store.ini.kQLmQz", "a user's copy");
  const std::set<std::string> before = folder_.names();
  const auto noteStands = [&] { return fs::exists(fs::symlink_status(note)); };

  GetParam().make(note, In("Mine.txt"));
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(noteStands(), GetParam().stays);
  if (!noteStands()) GetParam().make(note, In("Mine.txt"));  // as if made while the program runs
  NoteSaveStarting(folder_.path(), files);
  EXPECT_EQ(fs::is_regular_file(fs::symlink_status(note)), !GetParam().stays);
  NoteSaveEnded(folder_.path(), files);
  EXPECT_EQ(noteStands(), GetParam().stays);
  EXPECT_EQ(Contents("Mine.txt"), usersText);
  EXPECT_EQ(Contents("Store.ini.kQLmQz"), "a user's copy");
  std::set<std::string> names = folder_.names();
  names.erase("Store.ini.save-note");
  EXPECT_EQ(names, before) << "a file made through a link, or one removed";
}

INSTANTIATE_TEST_SUITE_P(Things, WhatStandsAtTheNotesName, ::testing::ValuesIn(kAtTheNotesName));

// A note lists at most 1000 copies: with more, none is written. The largest note written is
// read whole, so a copy made after it goes while the listed ones stay; a note any larger is
// not read at all, and nothing but the note goes.
TEST_F(SaveNoteTest, TheLargestNoteWrittenIsReadAndAnyLargerIsNot) {
  const std::vector<std::string> files = {"S.ini", "LongerStore.ini"};
  std::set<std::string> copies;
  for (int i = 0; copies.size() < 1000; ++i)
    copies.insert("LongerStore.ini.aB" + std::string{char('a' + i % 26), char('a' + i / 26 % 26),
                                                     char('a' + i / 676 % 26), 'Z'});
  for (const std::string& name : copies) folder_.write(name, "a user's copy");
  NoteSaveStarting(folder_.path(), files);
  const fs::path note = In("S.ini.save-note");
  ASSERT_TRUE(fs::exists(note));
  const std::uintmax_t largest = fs::file_size(note);
  folder_.write("S.ini.zYxWvU", "left by the cut save");
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(folder_.names(), copies);

  folder_.write("LongerStore.ini.aBcdeZ", "one copy more");
  copies.insert("LongerStore.ini.aBcdeZ");
  NoteSaveStarting(folder_.path(), files);
  EXPECT_FALSE(fs::exists(note)) << "no note of more than 1000 copies";

  std::ofstream(note) << std::string(largest, 'x') << "\nend of note\n";
  folder_.write("S.ini.zYxWvU", "a user's copy");
  copies.insert("S.ini.zYxWvU");
  RemoveSaveLeftovers(folder_.path(), files);
  EXPECT_EQ(folder_.names(), copies);
}

}  // namespace
}  // namespace bq
