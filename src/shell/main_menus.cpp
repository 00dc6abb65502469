/*
 * Describes the main window's whole menu tree as one ordered table of specs and turns it into Qt
 * menus. Small helpers fill a MenuItemSpec for each kind of entry: a menu, an item run by the main
 * window, a checkable one, an item run by a registered handler, or a separator. BuildMainMenus
 * walks the table once, creating each menu before its contents and naming every object so it can
 * later be found by name. IsMainMenuShortcut scans the same table for a key sequence.
 */
#include "shell/main_menus.h"

#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace bq {

namespace {
using K = MenuKind;

// Builds the QString from the view's pointer and length, since a string_view need not end in a
// null; the bytes are read as UTF-8.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A menu-bar menu or submenu, with no shortcut and never checkable. The top-level menus pass
// false, so they stay disabled until start-up enables them.
MenuItemSpec Menu(std::string_view parent, std::string_view name, std::string_view caption,
                  bool enabled = true, std::string_view needs = {}) {
  return {parent, name, K::Menu, caption, {}, false, false, enabled, needs, {}};
}
// An item whose click runs the main window's own handler.
MenuItemSpec Own(std::string_view parent, std::string_view name, std::string_view caption,
                 std::string_view shortcut = {}, std::string_view needs = {}) {
  // Leaves the command empty, so the main window binds the click by object name; needs can still
  // keep the item disabled until that registry entry exists.
  return {parent, name, K::Item, caption, shortcut, false, false, true, needs, {}};
}
MenuItemSpec OwnCheck(std::string_view parent, std::string_view name, std::string_view caption,
                      std::string_view shortcut = {}, bool checked = false,
                      std::string_view needs = {}) {
  // Like Own, but checkable, with its first check state given by checked.
  return {parent, name, K::Item, caption, shortcut, true, checked, true, needs, {}};
}
// An item whose click runs a handler registered by its own subsystem.
MenuItemSpec Handled(std::string_view parent, std::string_view name, std::string_view caption,
                     std::string_view handler, std::string_view shortcut = {},
                     bool checkable = false, bool checked = false, bool enabled = true) {
  // The handler is stored both as needs and as command. The item therefore stays disabled until
  // that handler is registered, and its click then runs it; for example mnuOpen needs and runs
  // mnuOpen_Click.
  return {parent, name, K::Item, caption, shortcut, checkable, checked, enabled, handler, handler};
}
MenuItemSpec Separator(std::string_view parent, std::string_view name = {}) {
  // The name is optional. Unnamed separators get an empty object name, which the main window's
  // lookup by name never matches, while named ones such as mnuSepRUF can be found.
  return {parent, name, K::Separator, {}, {}, false, false, true, {}, {}};
}
}  // namespace

// Each menu precedes every entry naming it as parent, because BuildMainMenus can only find menus
// it has already built; entries appear in their menu in table order.
const std::vector<MenuItemSpec> kMainMenus = {
    Menu("", "mnuFile", "&File", false),
    Handled("mnuFile", "mnuOpen", "&Open Script", "mnuOpen_Click", "Ctrl+O"),
    Handled("mnuFile", "mnuAddtoScript", "&Add to a Script", "mnuAddtoScript_Click"),
    Separator("mnuFile"),
    Handled("mnuFile", "mnuEditScript", "&Edit Script", "mnuEditScript_Click", "Ctrl+E"),
    Separator("mnuFile"),
    Own("mnuFile", "Exitfm", "&Exit"),
    Separator("mnuFile", "mnuSepRUF"),

    Menu("", "mnuLocations", "&Location", false),
    Own("mnuLocations", "mnuLocation", "&Places", {}, "brellplacefm"),
    Separator("mnuLocations"),
    OwnCheck("mnuLocations", "mnuFirstPlace", "&First place", "F11", false, "BrellMapfm"),
    OwnCheck("mnuLocations", "mnuSecondPlace", "&Second place", "F12", false, "BrellMapfm"),
    OwnCheck("mnuLocations", "mnuTerminator", "&Day/Night Terminator", {}, false, "BrellMapfm"),
    Separator("mnuLocations"),
    OwnCheck("mnuLocations", "mnuGPS", "&Connect to GPS", {}, false, "GPStest"),
    Own("mnuLocations", "mnuGPSsetup", "&Setup GPS baud rate and com port", {}, "GPSsetup"),

    Menu("", "mnuTimeLapse", "&TimeLapse", false),
    Menu("mnuTimeLapse", "timelapsefm", "&Time Lapse"),
    Handled("timelapsefm", "FollowClock", "&Follow system clock", "FollowClock_Click", {}, true),
    Handled("timelapsefm", "runforwardtimefm", "Run &forward in time", "runforwardtimefm_Click",
            {}, true),
    Handled("timelapsefm", "runbacktimefm", "Run &backwards in time", "runbacktimefm_Click", {},
            true),
    Handled("timelapsefm", "pausefm", "&Pause", "pausefm_Click", {}, true),
    Handled("timelapsefm", "stopfm", "&Stop", "stopfm_Click", {}, true),
    Handled("mnuTimeLapse", "definetimerfm", "&Define Timer constants", "definetimerfm_Click",
            "Ctrl+T"),

    Menu("", "mnuView", "&View", false),
    Handled("mnuView", "cmdSplitScreen", "&Split screen", "cmdSplitScreen_Click", "F2", true),
    OwnCheck("mnuView", "mnuGridLines1", "&Grid Lines for First Place", "F3"),
    OwnCheck("mnuView", "mnuGridLines2", "Grid &Lines for Second Place", "F4"),
    OwnCheck("mnuView", "fmHUDfirst", "HUD for &first place", "F5"),
    OwnCheck("mnuView", "fmHUDSecond", "HUD for &second place", "F6"),
    OwnCheck("mnuView", "mnuEphemerels", "&Display orbits", "F7"),
    OwnCheck("mnuView", "mnuMazzolos", "&Display Mazzolos", {}, true),
    Separator("mnuView"),
    Menu("mnuView", "fmViewpoint", "&Observer Viewpoint"),
    Menu("fmViewpoint", "fmFirstPlace", "&First Place"),
    Handled("fmFirstPlace", "fmFixMoon", "Fixed with &moon", "fmFixMoon_Click", {}, true, true),
    Handled("fmFirstPlace", "fmFixSun", "Fixed with &sun", "fmFixSun_Click", {}, true),
    Handled("fmFirstPlace", "fmFixAzimuth", "Fixed &Azimuth/Altitude", "fmFixAzimuth_Click", {},
            true),
    Menu("fmViewpoint", "fmSecondPlace", "Second &Place"),
    Handled("fmSecondPlace", "fmFixMoon2", "Fixed with &moon", "fmFixMoon2_Click", {}, true,
            true),
    Handled("fmSecondPlace", "fmFixSun2", "Fixed with &sun", "fmFixSun2_Click", {}, true),
    Handled("fmSecondPlace", "fmFixAzimuth2", "Fixed &Azimuth/Altitude", "fmFixAzimuth2_Click",
            {}, true),
    Separator("mnuView"),
    Own("mnuView", "mnuRefresh", "&Refresh", "F8"),
    Own("mnuView", "mnuOptions", "Options", "F9", "brellPreferencesfm"),

    // A menu-bar item without a menu: the click opens the search window.
    {"", "mnuSearch", K::Item, "&Search", {}, false, false, false, "BrellSearchfm", {}},

    Menu("", "mnuScriptS", "&Scripts"),
    // As the toolbar's script buttons: Run waits for a script to be loaded, Pause and Stop for
    // one to play or be recorded.
    Handled("mnuScriptS", "mnuRunScript", "&Run", "mnuRunScript_Click", {}, false, false, false),
    Handled("mnuScriptS", "mnuPauseScript", "&Pause", "mnuPauseScript_Click", {}, false, false,
            false),
    Handled("mnuScriptS", "mnuStopScript", "Stop", "mnuStopScript_Click", {}, false, false,
            false),
    Handled("mnuScriptS", "mnuRecordScript", "Record", "mnuRecordScript_Click", {}, false, false,
            false),

    Menu("", "mnuGemoraDemos", "&The Zuveverevur Idodoz"),
    Handled("mnuGemoraDemos", "mnuAddDemo", "Import / Edit", "mnuAddDemo_Click", {}, false,
            false, false),
    Separator("mnuGemoraDemos"),
    Menu("mnuGemoraDemos", "mnuScroll", "Automatically scroll and speak out comments"),
    Handled("mnuScroll", "mnuScrollYes", "Yes", "mnuScrollYes_Click", {}, true, true),
    Handled("mnuScroll", "mnuScrollNo", "No", "mnuScrollNo_Click", {}, true),
    Separator("mnuGemoraDemos", "mnuDemoSep"),

    Menu("", "mnuHelp", "&Help"),
    Own("mnuHelp", "helptopicsfm", "&Help Topics", "F1"),
    OwnCheck("mnuHelp", "mnuUpdatesCheck", "Check for updates"),
    Separator("mnuHelp"),
    Own("mnuHelp", "aboutbrellquarnetfm", "&About Brell Quarnet"),
};

void BuildMainMenus(QMenuBar& bar) {
  QMap<QString, QMenu*> menus;
  for (const MenuItemSpec& entry : kMainMenus) {
    const QString name = Text(entry.name);
    const QString caption = Text(entry.caption);
    // A parent not yet built gives nullptr from the map, which would put the entry on the menu bar
    // instead; an empty parent puts it there on purpose, as with mnuSearch.
    QMenu* parent = entry.parent.empty() ? nullptr : menus.value(Text(entry.parent));
    QAction* action = nullptr;
    switch (entry.kind) {
      case K::Menu: {
        // The name goes both on the QMenu, for lookups of menus, and below on its menuAction, so
        // the same name also finds the action that enables or disables the whole menu.
        QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
        menu->setObjectName(name);
        menus.insert(name, menu);
        action = menu->menuAction();
        break;
      }
      case K::Item:
        action = parent ? parent->addAction(caption) : bar.addAction(caption);
        break;
      case K::Separator:
        action = parent->addSeparator();
        break;
    }
    action->setObjectName(name);
    // Checkable is set before checked because setChecked has no effect on a non-checkable action.
    action->setCheckable(entry.checkable);
    action->setChecked(entry.checked);
    action->setEnabled(entry.enabled);
    // Shortcut text such as Ctrl+O is parsed in QKeySequence's portable format; an empty text
    // leaves the action without one.
    if (!entry.shortcut.empty()) action->setShortcut(QKeySequence(Text(entry.shortcut)));
  }
}

// Checks every entry's shortcut whether or not its item is enabled, parsing each text again on
// every call. Returns true at the first match and false when none matches.
bool IsMainMenuShortcut(const QKeySequence& keys) {
  return std::any_of(kMainMenus.begin(), kMainMenus.end(), [&keys](const MenuItemSpec& entry) {
    return !entry.shortcut.empty() && QKeySequence(Text(entry.shortcut)) == keys;
  });
}

}  // namespace bq
