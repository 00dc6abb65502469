// A place list or orientation file the user made read-only: Append and Accept & Record in the
// places window report that it cannot be written and leave it as it is, contents and mode;
// made writable again, the same click writes it and its mode stays the user's.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "common/place_list.h"
#include "common/program_folder.h"
#include "dialogs/places_dialog.h"
#include "platform/orientation_file.h"
#include "wired_program_fixture.h"
#include "support/file_contents.h"

namespace bq::test {
namespace {

namespace fs = std::filesystem;

fs::perms Mode(const fs::path& file) { return fs::status(file).permissions(); }

class ReadOnlyFilesTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
  }

  PlacesDialog* OpenPlaces() { return OpenFromMenu<PlacesDialog>("mnuLocation", "brellplacefm"); }

  // Types `text` over what the box holds, as the user does.
  static void TypeOver(QLineEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  }
};

TEST_F(ReadOnlyFilesTest, AppendLeavesAReadOnlyPlaceListAsItIs) {
  const fs::path list = ProgramFile(kPlaceListFile);
  const std::string shipped = FileContents(list);
  const std::int32_t last = programState().placeList.placeListLast;
  fs::permissions(list, fs::perms(0444));

  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  TypeOver(places->nameBox(0)->lineEdit(), "Probe Hill");
  TypeOver(places->box(0, PlacesController::kLongitude), "12.5");
  messages->texts.clear();
  messages->answers = {MessageBoxes::Answer::Yes};  // "Append this place to the place list?"
  QTest::mouseClick(places->appendButton(0), Qt::LeftButton);
  EXPECT_EQ(messages->texts,
            (std::vector<std::string>{
                "Append this place to the place list?",
                "Error 75 (Path/File access error) in procedure Append1but_Click of Form "
                "brellplacefm"}));
  EXPECT_TRUE(FileContents(list) == shipped) << "the list was written";
  EXPECT_EQ(Mode(list), fs::perms(0444));
  EXPECT_EQ(programState().placeList.placeListLast, last);
  EXPECT_FALSE(fs::exists(ProgramFile(kPlaceListTempFile)));

  // Writable again (and private): the same click appends, and the list keeps its mode.
  fs::permissions(list, fs::perms(0640));
  messages->texts.clear();
  // Append it, then do not use it as the first place.
  messages->answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::No};
  QTest::mouseClick(places->appendButton(0), Qt::LeftButton);
  EXPECT_EQ(messages->texts.size(), 2u);
  EXPECT_NE(FileContents(list).find("\"Probe Hill\",12.5,"), std::string::npos);
  EXPECT_EQ(programState().placeList.placeListLast, last + 1);
  EXPECT_EQ(Mode(list), fs::perms(0640));
}

TEST_F(ReadOnlyFilesTest, AcceptAndRecordLeavesAReadOnlyOrientationFileAsItIs) {
  const fs::path file = ProgramFile(kOrientationFile);
  PlacesDialog* places = OpenPlaces();
  ASSERT_TRUE(places);
  QTest::mouseClick(places->acceptRecordButton(), Qt::LeftButton);
  const std::string recorded = FileContents(file);
  ASSERT_NE(recorded.find("\r\n270,35.21667,31.78333,762,2,173\r\n"), std::string::npos);
  fs::permissions(file, fs::perms(0444));

  places = OpenPlaces();
  ASSERT_TRUE(places);
  TypeOver(places->box(0, PlacesController::kHeight), "800");
  messages->texts.clear();
  QTest::mouseClick(places->acceptRecordButton(), Qt::LeftButton);
  EXPECT_EQ(messages->texts,
            std::vector<std::string>{
                "Error 75 (Path/File access error) in procedure SaveOrient of Module Module1"});
  EXPECT_EQ(FileContents(file), recorded);
  EXPECT_EQ(Mode(file), fs::perms(0444));
  EXPECT_EQ(programState().place1.height, 800);  // taken, only not recorded

  // Writable again: the next Accept & Record writes it, in the mode the user gave it.
  fs::permissions(file, fs::perms(0640));
  places = OpenPlaces();
  ASSERT_TRUE(places);
  messages->texts.clear();
  QTest::mouseClick(places->acceptRecordButton(), Qt::LeftButton);
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_NE(FileContents(file).find("\r\n270,35.21667,31.78333,800,2,173\r\n"), std::string::npos);
  EXPECT_EQ(Mode(file), fs::perms(0640));
}

}  // namespace
}  // namespace bq::test
