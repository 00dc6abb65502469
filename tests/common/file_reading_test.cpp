// Asking about and reading files in forms that never throw, hang or read without end: names
// the system cannot look up, devices, pipes and files above the reader's limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/regular_file_reader.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

class FileReadingTest : public ::testing::Test {
 protected:
  std::filesystem::path In(const std::string& name) const { return folder_.path() / name; }
  test::TempProgramFolder folder_;
};

TEST_F(FileReadingTest, ACheckAnswersWhatTheSystemCanTell) {
  folder_.write("here.sci", "x");
  EXPECT_EQ(CheckFile(In("here.sci")), FileCheck::Exists);
  EXPECT_EQ(CheckFile(In("gone.sci")), FileCheck::Missing);
  // A name part longer than 255 bytes cannot be looked up at all; the check says so.
  EXPECT_EQ(CheckFile(In(std::string(300, 'x'))), FileCheck::Unanswered);
  EXPECT_FALSE(FileExists(In(std::string(300, 'x'))));
  EXPECT_TRUE(FileExists(In("here.sci")));
}

// The error number and the start of its description for each kind of path.
TEST_F(FileReadingTest, OnlyARegularFileWithinTheLimitIsRead) {
  constexpr std::uintmax_t kLimit = 1024 * 1024;
  folder_.write("small.sci", "one\r\ntwo\r\n");
  folder_.write("limit.sci", std::string(kLimit, 'a'));
  folder_.write("over.sci", std::string(kLimit + 1, 'a'));
  ASSERT_EQ(::mkfifo(In("pipe.sci").c_str(), 0600), 0);
  std::filesystem::create_directory(In("folder.sci"));
  EXPECT_EQ(ReadRegularFile(In("small.sci"), kLimit), "one\r\ntwo\r\n");
  EXPECT_EQ(ReadRegularFile(In("limit.sci"), kLimit).size(), kLimit);
  const struct {
    std::filesystem::path path;
    int number;
    std::string description;
  } refused[] = {
      {In("gone.sci"), kErrFileNotFound, "File not found"},
      {In(std::string(300, 'x')), kErrFileNotFound, "File not found"},
      {In("over.sci"), kErrPathFileAccess, "Path/File access error: larger than 1 MB"},
      {In("pipe.sci"), kErrPathFileAccess, "Path/File access error: not a regular file"},
      {In("folder.sci"), kErrPathFileAccess, "Path/File access error: not a regular file"},
      {"/dev/zero", kErrPathFileAccess, "Path/File access error: not a regular file"},
  };
  for (const auto& test : refused) {
    SCOPED_TRACE(test.path.string().substr(0, 80));
    try {
      ReadRegularFile(test.path, kLimit);
      ADD_FAILURE() << "read";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.number(), test.number);
      EXPECT_EQ(error.description(), test.description);
    }
  }
}

// A link is read through unless refused, as it is for a file the program alone writes.
TEST_F(FileReadingTest, ALinkIsFollowedUnlessRefused) {
  folder_.write("small.sci", "one\r\n");
  std::filesystem::create_symlink(In("small.sci"), In("link.sci"));
  EXPECT_EQ(ReadRegularFile(In("link.sci"), 100), "one\r\n");
  EXPECT_EQ(ReadRegularFile(In("small.sci"), 100, LinkAtName::Refused), "one\r\n");
  try {
    ReadRegularFile(In("link.sci"), 100, LinkAtName::Refused);
    ADD_FAILURE() << "read through the link";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.description(), "Path/File access error: not a regular file");
  }
}

}  // namespace
}  // namespace bq
