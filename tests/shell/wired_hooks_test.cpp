// Every hook of the program's hook tables is set once the program has started as main starts
// it: a hook that only a test would set fails here, and so does a new table left out below.
#include <set>
#include <string>
#include <vector>

#include "dialogs/time_date_controller.h"
#include "search/moon_candidates.h"
#include "search/search_controller.h"
#include "shell/search_wiring.h"
#include "shell/time_date_wiring.h"
#include "support/hook_members.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

const std::filesystem::path kSource = std::filesystem::path(BQ_TEST_DATA_DIR) / ".." / "src";

class WiredHooksTest : public WiredProgramTest {
 protected:
  // Each member of `table`, declared as `structName` in `header` under src/, is set.
  template <class Table>
  void ExpectEveryHookSet(Table& table, const std::string& header, const std::string& structName) {
    SCOPED_TRACE(structName);
    checked.insert(header + " " + structName);
    const std::vector<std::string> names = DeclaredHookNames(kSource / header, structName);
    const std::vector<bool> set = HooksSet(table);
    ASSERT_EQ(names.size(), set.size()) << "the members read from " << header;
    for (std::size_t i = 0; i < set.size(); ++i)
      EXPECT_TRUE(set[i]) << structName << "::" << names[i] << " is never set by the program";
  }
  std::set<std::string> checked;
};

TEST_F(WiredHooksTest, EveryHookOfTheHookTablesIsSetInTheStartedProgram) {
  ASSERT_TRUE(StartProgram());
  ExpectEveryHookSet(shellHooks(), "shell/shell_hooks.h", "ShellHooks");
  ExpectEveryHookSet(settingsHooks(), "shell/settings_hooks.h", "SettingsHooks");
  ExpectEveryHookSet(dialogServices(), "dialogs/dialog_services.h", "DialogServices");
  ExpectEveryHookSet(displayDialogHooks(), "dialogs/display_dialog_hooks.h", "DisplayDialogHooks");
  ExpectEveryHookSet(timeDate().hooks, "dialogs/time_date_hooks.h", "TimeDateHooks");
  ExpectEveryHookSet(cycleHooks(), "sky/recompute_cycle.h", "CycleHooks");
  ExpectEveryHookSet(searchController().services, "search/search_services.h", "SearchServices");
  CandidateSky sky = ProgramSky();
  ExpectEveryHookSet(sky, "search/moon_candidates.h", "CandidateSky");
  ExpectEveryHookSet(scriptWindowServices(), "scripts/script_services.h", "ScriptWindowServices");
  ExpectEveryHookSet(orreryMapServices(), "orrery_map/orrery_map_services.h", "OrreryMapServices");
  ExpectEveryHookSet(gpsHooks(), "gps/gps_hooks.h", "GpsHooks");
  ExpectEveryHookSet(splashHooks(), "update/splash_hooks.h", "SplashHooks");

  // Every struct of callbacks in src/ is one of them, or one whose callbacks each user fills:
  // a registry entry's load and unload, and the NMEA interpreter's events, of which the GPS
  // reader handles those it shows.
  std::set<std::string> expected = checked;
  expected.insert("platform/window_registry.h Window");
  expected.insert("gps/nmea_interpreter.h NmeaEvents");
  EXPECT_EQ(StructsWithHooks(kSource), expected);
}

}  // namespace
}  // namespace bq::test
