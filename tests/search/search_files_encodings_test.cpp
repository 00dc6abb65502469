// The encodings of the search window's files: a moladim file and a search results file that
// an editor saved with a UTF-8 byte-order mark open as they do without it; a U+FEFF that is
// text stays; a moladim file in the Hebrew code page Windows-1255 opens decoded and saves
// back byte for byte.
#include <filesystem>
#include <fstream>

#include "common/program_folder.h"
#include "queued_file_dialogs.h"
#include "search_harness.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
// "שלום" ("shalom") in Windows-1255 and in UTF-8.
const std::string kShalom1255 = "\xF9\xEC\xE5\xED";
const std::string kShalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";

// `text` with every `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

class SearchFilesEncodings : public SearchHarness {
 protected:
  void SetUp() override {
    SearchHarness::SetUp();
    Search().services.nowText = [] { return std::string("12/1/2023 10:00:00 AM"); };
  }
  // Step 1 for two months at the first place: two moladim in the list and the work file.
  void FindTwoMoladim() {
    Search().setCheckState("firstPlaceSearchBox", 1);
    ChooseSpan(5785, "Tishrey", 5785, "Cheshvan");
    Search().beginSearch();
    ASSERT_TRUE(RunClock(200000));
    ASSERT_EQ(Search().moladimList().rowCount(), 2);
  }
  // One moon in the list and the work file, saved as "plain.ser".
  void SavePlainResults() {
    programState().place1.name = "Jerusalem";
    Search().addMoonRow({"Old ", "Jerusalem", "Adar II, 5784", "03/09/2024", "05:40:00", "UT+2",
                         ", 1 day 03:20:00 hms earlier", ", 0 days 22:10:05 hms earlier", ""},
                        0, {});
    std::ofstream(InFolder("Moons.txt"), std::ios::binary) << "moon record\r\n";
    programState().searchProgress.resultsSearchParams = programState().searchParams;
    dialogs->saves = {InFolder("plain.ser")};
    Search().saveMoons();
  }
  static std::string InFolder(const std::string& name) { return (ProgramFolder() / name).string(); }
  // Writes the file `name` with the mark put before the bytes of `plain`.
  static void WriteMarked(const std::string& name, const std::string& plain) {
    std::ofstream(InFolder(name), std::ios::binary) << kByteOrderMark << Bytes(InFolder(plain));
  }

  // Opens `marked` with the window's `open`, expects `rows` rows in `list` and no message,
  // saves the list again with `save` as `again` and expects the bytes of `plain`.
  void ExpectOpensAndSavesAs(const std::string& marked, const std::string& plain,
                             const std::string& again, void (SearchController::*open)(),
                             void (SearchController::*save)(),
                             ResultList& (SearchController::*list)(), int rows) {
    dialogs->opens = {InFolder(marked)};
    (Search().*open)();
    EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
    EXPECT_EQ((Search().*list)().rowCount(), rows);
    dialogs->saves = {InFolder(again)};
    (Search().*save)();
    EXPECT_EQ(Bytes(InFolder(again)), Bytes(InFolder(plain)));
  }

  std::shared_ptr<QueuedDialogs> dialogs = std::make_shared<QueuedDialogs>();

 private:
  InstalledDialogs installed_{dialogs};
};

TEST_F(SearchFilesEncodings, AMarkedMoladimFileOpensAndSavesAsTheUnmarkedOne) {
  FindTwoMoladim();
  dialogs->saves = {InFolder("plain.sea")};
  Search().saveMoladim();
  WriteMarked("marked.sea", "plain.sea");

  Search().moladimList().buildColumns();
  ExpectOpensAndSavesAs("marked.sea", "plain.sea", "again.sea", &SearchController::openMoladim,
                        &SearchController::saveMoladim, &SearchController::moladimList, 2);
}

TEST_F(SearchFilesEncodings, AMarkedResultsFileOpensAndSavesAsTheUnmarkedOne) {
  SavePlainResults();
  WriteMarked("marked.ser", "plain.ser");

  ExpectOpensAndSavesAs("marked.ser", "plain.ser", "again.ser", &SearchController::openMoons,
                        &SearchController::saveMoons, &SearchController::moonsList, 1);
}

// A moladim file of a place with a Hebrew name, as this version writes it (UTF-8) and as
// older versions did (Windows-1255): the stored name is read as the letters it stands for,
// and a save writes the file's own bytes again.
TEST_F(SearchFilesEncodings, AHebrewPlaceNameIsReadInTheFilesEncodingAndSavedBackInIt) {
  FindTwoMoladim();
  programState().place1.name = kShalom;
  dialogs->saves = {InFolder("utf8.sea")};
  Search().saveMoladim();
  const std::string utf8 = Bytes(InFolder("utf8.sea"));
  ASSERT_NE(utf8.find("\"" + kShalom + "\""), std::string::npos);
  std::ofstream(InFolder("hebrew.sea"), std::ios::binary) << Replaced(utf8, kShalom, kShalom1255);

  for (const char* name : {"hebrew.sea", "utf8.sea"}) {
    SCOPED_TRACE(name);
    programState().place1.name = "Jerusalem";
    Search().moladimList().buildColumns();
    messages->texts.clear();
    messages->answers = {Answer::Yes};  // take the stored place
    dialogs->opens = {InFolder(name)};
    Search().openMoladim();
    ASSERT_EQ(messages->texts.size(), 1u);
    EXPECT_NE(messages->texts[0].find("moladim file is: " + kShalom + "\n"), std::string::npos)
        << messages->texts[0];
    EXPECT_EQ(programState().place1.name, kShalom);
    EXPECT_EQ(Search().moladimList().rowCount(), 2);
    dialogs->saves = {InFolder("again.sea")};
    Search().saveMoladim();
    EXPECT_EQ(Bytes(InFolder("again.sea")), Bytes(InFolder(name)));
  }
}

// A byte-order mark is dropped once, at the start of the file: a second one at the start is
// text (and the signature line is written anew), and a U+FEFF that begins the first line of
// the "[Moons.txt]" section is saved with it.
TEST_F(SearchFilesEncodings, AUPlusFeffThatIsTextReadsBackAfterASave) {
  SavePlainResults();
  const std::string plain = Bytes(InFolder("plain.ser"));
  const std::string mark = kByteOrderMark;
  const struct {
    const char* name;
    std::string bytes, saved;
  } cases[] = {
      {"two marks before the signature", mark + mark + plain, plain},
      {"a U+FEFF before the section's first line",
       Replaced(plain, "[Moons.txt]\r\n", "[Moons.txt]\r\n" + mark),
       Replaced(plain, "[Moons.txt]\r\n", "[Moons.txt]\r\n" + mark)},
  };
  ASSERT_NE(cases[1].bytes, plain);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(InFolder("case.ser"), std::ios::binary) << c.bytes;
    messages->texts.clear();
    programState().searchProgress.searchResultsSaved = -1;
    dialogs->opens = {InFolder("case.ser")};
    Search().openMoons();
    EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
    const std::vector<MoonListRow> opened = Search().moonRows();
    ASSERT_EQ(opened.size(), 1u);
    dialogs->saves = {InFolder("saved.ser")};
    Search().saveMoons();
    EXPECT_EQ(Bytes(InFolder("saved.ser")), c.saved);
    dialogs->opens = {InFolder("saved.ser")};
    Search().openMoons();
    EXPECT_EQ(Search().moonRows(), opened);
  }
}

}  // namespace
}  // namespace bq::test
