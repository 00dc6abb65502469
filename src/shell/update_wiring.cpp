#include "shell/update_wiring.h"

#include "platform/window_registry.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/splash_window.h"
#include "update/run_update_check.h"
#include "update/splash_hooks.h"
#include "update/update_window.h"

namespace bq {

void WireUpdateService() {
  shellHooks().runUpdateCheck = [] {
    RunUpdateCheck(mainWindow(), [] {
      if (MainWindow* main = mainWindow()) main->close();
    });
  };
  splashHooks().copyrightLabel = []() -> QLabel* {
    SplashWindow* splash = CurrentSplash();
    return splash ? splash->lblCopyright() : nullptr;
  };
  splashHooks().unloadSplash = UnloadSplash;
  // Only start-up opens the update window: loading through the registry finds the one that
  // is loaded, if any.
  windowRegistry().addWindow("VortaUpdatefrm",
                             {[]() -> QWidget* { return CurrentUpdateWindow(); }, [] {
                                if (UpdateWindow* window = CurrentUpdateWindow())
                                  window->unload();
                              }});
}

}  // namespace bq
