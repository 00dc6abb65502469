#pragma once
// The one place where the program's tool windows, the builders of the main window's run-time
// menus and the handlers of main-window commands owned by other subsystems plug in. The main
// window enables a menu item or toolbar button only while what it needs is registered, so an
// item never pretends to work.
//
// Names are the program's own: windows by window name ("BrellTimedatefm", "brellplacefm",
// "BrellMapfm", ...), builders by procedure ("MakeDemoMenu", "LoadRecentFiles"), commands by
// handler ("runforwardtimefm_Click", "tiltup1", "mnuPlayScripts", ...).
#include <functional>
#include <map>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace bq {

class WindowRegistry {
 public:
  struct Window {
    // Loads the window when it is not loaded (its load steps run) and returns it, not shown.
    std::function<QWidget*()> load;
    // Closes and releases the window; does nothing when it is not loaded.
    std::function<void()> unload;
  };
  using MenuBuilder = std::function<void(QMenu&)>;
  using Command = std::function<void()>;

  void addWindow(const std::string& name, Window window);
  void addMenuBuilder(const std::string& name, MenuBuilder builder);
  void addCommand(const std::string& name, Command command);

  // Whether a window, builder or command of that name is registered.
  bool provides(const std::string& name) const;

  // The loaded window, or nullptr when no such window is registered or it fails to load.
  QWidget* load(const std::string& name) const;
  void unload(const std::string& name) const;
  // Window names in the order they were registered.
  const std::vector<std::string>& windowNames() const { return windowOrder_; }

  // Run a builder or a command; false when it is not registered.
  bool build(const std::string& name, QMenu& menu) const;
  bool run(const std::string& name) const;

  // Called after every registration (the main window refreshes its enabled items).
  void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
  void clear();

 private:
  void changed() const;

  std::map<std::string, Window> windows_;
  std::vector<std::string> windowOrder_;
  std::map<std::string, MenuBuilder> builders_;
  std::map<std::string, Command> commands_;
  std::function<void()> listener_;
};

// The program's registry.
WindowRegistry& windowRegistry();

}  // namespace bq
