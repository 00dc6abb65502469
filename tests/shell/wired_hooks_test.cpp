// Every hook of the program's hook tables is set once the program has started as main starts
// it: a hook that only a test would set fails here.
#include <string>
#include <vector>

#include "dialogs/time_date_controller.h"
#include "search/search_controller.h"
#include "shell/search_wiring.h"
#include "shell/time_date_wiring.h"
#include "support/hook_members.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

using WiredHooksTest = WiredProgramTest;

// Each member of `table`, declared as `structName` in `header` under src/, is set.
template <class Table>
void ExpectEveryHookSet(Table& table, const std::string& header, const std::string& structName) {
  SCOPED_TRACE(structName);
  const std::vector<std::string> names =
      DeclaredHookNames(std::string(BQ_TEST_DATA_DIR) + "/../src/" + header, structName);
  const std::vector<bool> set = HooksSet(table);
  ASSERT_EQ(names.size(), set.size()) << "the members read from " << header;
  for (std::size_t i = 0; i < set.size(); ++i)
    EXPECT_TRUE(set[i]) << structName << "::" << names[i] << " is never set by the program";
}

TEST_F(WiredHooksTest, EveryHookOfTheHookTablesIsSetInTheStartedProgram) {
  ASSERT_TRUE(StartProgram());
  ExpectEveryHookSet(shellHooks(), "shell/shell_hooks.h", "ShellHooks");
  ExpectEveryHookSet(settingsHooks(), "shell/settings_hooks.h", "SettingsHooks");
  ExpectEveryHookSet(dialogServices(), "dialogs/dialog_services.h", "DialogServices");
  ExpectEveryHookSet(displayDialogHooks(), "dialogs/display_dialog_hooks.h", "DisplayDialogHooks");
  ExpectEveryHookSet(timeDate().hooks, "dialogs/time_date_hooks.h", "TimeDateHooks");
  ExpectEveryHookSet(cycleHooks(), "sky/recompute_cycle.h", "CycleHooks");
  ExpectEveryHookSet(searchController().services, "search/search_services.h", "SearchServices");
  ExpectEveryHookSet(scriptWindowServices(), "scripts/script_services.h", "ScriptWindowServices");
  ExpectEveryHookSet(orreryMapServices(), "orrery_map/orrery_map_services.h", "OrreryMapServices");
  ExpectEveryHookSet(gpsHooks(), "gps/gps_hooks.h", "GpsHooks");
  ExpectEveryHookSet(splashHooks(), "update/splash_hooks.h", "SplashHooks");
}

}  // namespace
}  // namespace bq::test
