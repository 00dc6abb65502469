/*
 * Tests for the INI settings stores kept in a fresh temporary folder for each test: section and
 * key names match without regard to case and are written only once, each settings kind has its own
 * file, values come back byte for byte, a value already stored leaves the file untouched, and sync
 * reports a store that cannot be written.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <fstream>

#include "support/temp_settings_folder.h"

namespace bq {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Gives each test its own folder; file() returns a settings file's contents and writeFile()
  // replaces them.
  test::TempSettingsFolder folder_;
};

TEST_F(SettingsStoreTest, NamesAreFoundWithoutRegardToCaseAndKeptOnce) {
  {
    // Kept in its own scope so that this store is gone before the next one reads the file afresh.
    SettingsStore store(kProjectSettings);
    store.setValue("Options", "Automatic updates", "1");
    ASSERT_TRUE(store.sync());
  }
  SettingsStore store(kProjectSettings);
  EXPECT_EQ(store.value("Options", "Automatic Updates"), "1");
  EXPECT_EQ(store.value("OPTIONS", "automatic updates"), "1");
  // Both names differ in case from the stored ones, so this must overwrite the entry rather than
  // add a second one.
  store.setValue("options", "AUTOMATIC UPDATES", "0");
  ASSERT_TRUE(store.sync());
  EXPECT_EQ(SettingsStore(kProjectSettings).value("Options", "Automatic updates"), "0");

  const QString file = QString::fromStdString(folder_.file(kProjectSettings));
  // Spaces in key names are stored as %20; a count of exactly 1 shows the recased write replaced
  // the old line.
  const QRegularExpression key("^automatic%20updates=",
                               QRegularExpression::CaseInsensitiveOption |
                                   QRegularExpression::MultilineOption);
  EXPECT_EQ(file.count(key), 1) << file.toStdString();
  EXPECT_EQ(file.count(QRegularExpression("^\\[options\\]", QRegularExpression::CaseInsensitiveOption |
                                                               QRegularExpression::MultilineOption)),
            1);
}

TEST_F(SettingsStoreTest, EachApplicationHasItsOwnFileAndMissingValuesAreEmpty) {
  SettingsStore project(kProjectSettings);
  project.setValue("Settings", "MainLeft", "100");
  ASSERT_TRUE(project.sync());
  // The value saved through the project store must not be visible through the title store.
  EXPECT_EQ(SettingsStore(kTitleSettings).value("Settings", "MainLeft"), "");
  EXPECT_EQ(project.value("Settings", "MainTop"), "");
  EXPECT_EQ(project.value("Nowhere", "MainLeft"), "");
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "BrellQuarnetProject.ini"));
  // Reading through the title store did not create a file of its own.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "BrellQuarnet.ini"));
}

TEST_F(SettingsStoreTest, TextsComeBackExactlyAsWritten) {
  // Leading and trailing spaces, commas, semicolons, equals signs, quotes, backslashes and an
  // empty text must all survive unchanged.
  const std::string texts[] = {"  20%", " 40%", "38400,N,8,1", "a;b=c", "\"quoted\"", "",
                               "35.21667", "C:\\scripts\\demo 1.txt", "trailing  "};
  {
    SettingsStore store(kProjectSettings);
    for (std::size_t i = 0; i < std::size(texts); ++i)
      store.setValue("Recent Files", std::to_string(i + 1), texts[i]);
    ASSERT_TRUE(store.sync());
  }
  SettingsStore store(kProjectSettings);
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(store.value("Recent Files", std::to_string(i + 1)), texts[i]) << i;
}

TEST_F(SettingsStoreTest, HandEditedTextWithCommasReadsAsOneText) {
  folder_.writeFile(kTitleSettings,
                    "[Settings]\nGPS%20serial-USB%20connection%20string=4800,N,8,1\n");
  EXPECT_EQ(ReadGpsConnectionText(), "4800,N,8,1");
}

// A value written as it is already stored leaves the file as it stands (its hand-written note
// too); a changed one writes the file.
TEST_F(SettingsStoreTest, AnUnchangedValueLeavesTheFileAsItStands) {
  const std::string text = "; kept by hand\n[Config]\nMAX_FILES=4\n";
  folder_.writeFile(kProjectSettings, text);
  // Same value under differently cased names: the file, with its hand-written note, stays byte for
  // byte as written.
  SaveSetting(kProjectSettings, "config", "max_files", "4");
  EXPECT_EQ(folder_.file(kProjectSettings), text);
  SaveSetting(kProjectSettings, "Config", "MAX_FILES", "5");
  EXPECT_EQ(GetSetting(kProjectSettings, "Config", "MAX_FILES"), "5");
  // A changed value rewrites the whole file, which drops the note.
  EXPECT_EQ(folder_.file(kProjectSettings).find("; kept by hand"), std::string::npos);
}

TEST_F(SettingsStoreTest, GpsTextLivesUnderTheProgramTitle) {
  EXPECT_EQ(ReadGpsConnectionText(), "");
  ASSERT_TRUE(SaveGpsConnectionText("4800,N,8,1"));
  EXPECT_EQ(ReadGpsConnectionText(), "4800,N,8,1");
  // The GPS text is stored in the [Settings] section of the title store's file.
  EXPECT_NE(folder_.file(kTitleSettings).find("[Settings]"), std::string::npos);
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenSaysSo) {
  // A plain file where a folder is expected, so blocker/inside can never be created and sync must
  // return false.
  const auto blocker = folder_.path() / "not_a_folder";
  std::ofstream(blocker) << "x";
  SetSettingsFolder(blocker / "inside");
  SettingsStore store(kProjectSettings);
  store.setValue("Options", "Zoom", " 40%");
  EXPECT_FALSE(store.sync());
}

}  // namespace
}  // namespace bq
