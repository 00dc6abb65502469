// The settings store: text values by application, section and name, names without regard to
// case.
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace bq {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsFolder(dir.path()); }
  void TearDown() override { SetSettingsFolder({}); }
  QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, ValuesReadBackAsWrittenWhateverTheCaseOfTheirName) {
  EXPECT_EQ(GetSetting("BrellQuarnetProject", "Options", "Zoom"), "");
  EXPECT_EQ(GetSetting("BrellQuarnetProject", "Options", "Zoom", "x"), "x");
  SaveSetting("BrellQuarnetProject", "Options", "Automatic updates", "1");
  EXPECT_EQ(GetSetting("BrellQuarnetProject", "Options", "Automatic Updates"), "1");
  SaveSetting("BrellQuarnetProject", "Options", "AUTOMATIC UPDATES", "0");
  EXPECT_EQ(GetSetting("BrellQuarnetProject", "Options", "Automatic updates"), "0");
  // Applications and sections keep their values apart.
  EXPECT_EQ(GetSetting("BrellQuarnet", "Options", "Automatic updates"), "");
  EXPECT_EQ(GetSetting("BrellQuarnetProject", "Config", "Automatic updates"), "");
}

TEST_F(SettingsStoreTest, TextsWithCommasAndBlanksStayWhole) {
  for (const std::string text : {"38400,N,8,1", "  40%", "C:\\a b\\c.sci", ""}) {
    SaveSetting("BrellQuarnet", "Settings", "GPS serial-USB connection string", text);
    EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "GPS serial-USB connection string", "?"), text);
  }
}

}  // namespace
}  // namespace bq
