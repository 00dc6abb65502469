#pragma once
// The menus of the main window: captions, object names, shortcuts and first states, in menu
// order. Items owned by other subsystems name the registered handler their click runs; the
// main window connects the rest to its own handlers by object name.
#include <string_view>
#include <vector>

class QKeySequence;
class QMenuBar;

namespace bq {

enum class MenuKind { Menu, Item, Separator };

struct MenuItemSpec {
  std::string_view parent;  // object name of the menu holding it; empty: the menu bar
  std::string_view name;    // object name (menus, items, and separators that have one)
  MenuKind kind;
  std::string_view caption;
  std::string_view shortcut;  // portable text, such as "F2" or "Ctrl+O"
  bool checkable = false;
  bool checked = false;
  bool enabled = true;       // before start-up enables the main menus
  std::string_view needs;    // registered window, builder or command it needs; empty: none
  std::string_view command;  // registered handler its click runs; empty: the main window's
};

extern const std::vector<MenuItemSpec> kMainMenus;

// Builds the menus into `bar`: every menu, item and separator becomes a child of the bar
// carrying its object name (a menu's own action carries the menu's name too).
void BuildMainMenus(QMenuBar& bar);

// Whether `keys` is the shortcut of a main-menu item.
bool IsMainMenuShortcut(const QKeySequence& keys);

}  // namespace bq
