// A moladim file and a search results file that an editor saved with a UTF-8 byte-order mark
// open through the search window as they do without it.
#include <filesystem>
#include <fstream>

#include "common/program_folder.h"
#include "queued_file_dialogs.h"
#include "search_harness.h"

namespace bq::test {
namespace {

// These are the UTF-8 bytes of U+FEFF, the byte-order mark an editor may write first.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// The fixed `nowText` makes every save write the same timestamp, so two saves can be compared byte
// for byte.
class SearchFilesByteOrderMark : public SearchHarness {
 protected:
  void SetUp() override {
    SearchHarness::SetUp();
    Search().services.nowText = [] { return std::string("12/1/2023 10:00:00 AM"); };
  }
  static std::string InFolder(const std::string& name) { return (ProgramFolder() / name).string(); }
  // Writes the file `name` with the mark put before the bytes of `plain`.
  static void WriteMarked(const std::string& name, const std::string& plain) {
    // Both files are opened in binary mode, so the copy adds no line-end translation and differs
    // from `plain` only by the leading mark.
    std::ofstream(InFolder(name), std::ios::binary) << kByteOrderMark << Bytes(InFolder(plain));
  }

  // `installed_` is declared after this queue, so the queue exists when `installed_` is built from
  // it.
  std::shared_ptr<QueuedDialogs> dialogs = std::make_shared<QueuedDialogs>();

 private:
  InstalledDialogs installed_{dialogs};
};

// A step-1 search over Tishrey and Cheshvan 5785 at the first place finds two moladim. Their saved
// file serves as the unmarked reference.
TEST_F(SearchFilesByteOrderMark, AMarkedMoladimFileOpensAndSavesAsTheUnmarkedOne) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5785, "Tishrey", 5785, "Cheshvan");
  Search().beginSearch();
  ASSERT_TRUE(RunClock(200000));
  ASSERT_EQ(Search().moladimList().rowCount(), 2);
  dialogs->saves = {InFolder("plain.sea")};
  Search().saveMoladim();
  WriteMarked("marked.sea", "plain.sea");

  // The list's columns are rebuilt before the marked file is opened into it.
  Search().moladimList().buildColumns();
  dialogs->opens = {InFolder("marked.sea")};
  Search().openMoladim();
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  EXPECT_EQ(Search().moladimList().rowCount(), 2);
  dialogs->saves = {InFolder("again.sea")};
  Search().saveMoladim();
  // The file saved again from the marked one has exactly the unmarked bytes, so the mark is
  // dropped on reading and never written back.
  EXPECT_EQ(Bytes(InFolder("again.sea")), Bytes(InFolder("plain.sea")));
}

TEST_F(SearchFilesByteOrderMark, AMarkedResultsFileOpensAndSavesAsTheUnmarkedOne) {
  programState().place1.name = "Jerusalem";
  Search().addMoonRow({"Old ", "Jerusalem", "Adar II, 5784", "03/09/2024", "05:40:00", "UT+2",
                       ", 1 day 03:20:00 hms earlier", ", 0 days 22:10:05 hms earlier", ""},
                      0, {});
  // A work file must exist in the program folder for saveMoons to write its section.
  std::ofstream(InFolder("Moons.txt"), std::ios::binary) << "moon record\r\n";
  // The results parameters are set to the current table before saving the results.
  programState().searchProgress.resultsSearchParams = programState().searchParams;
  dialogs->saves = {InFolder("plain.ser")};
  Search().saveMoons();
  WriteMarked("marked.ser", "plain.ser");

  dialogs->opens = {InFolder("marked.ser")};
  Search().openMoons();
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  EXPECT_EQ(Search().moonsList().rowCount(), 1);
  dialogs->saves = {InFolder("again.ser")};
  Search().saveMoons();
  EXPECT_EQ(Bytes(InFolder("again.ser")), Bytes(InFolder("plain.ser")));
}

}  // namespace
}  // namespace bq::test
