/*
 * Keeps named windows, menu builders and commands in three maps and calls one listener after every
 * change, so callers can ask provides and then load, unload, build or run by name. Registering a
 * name again replaces its entry.
 */
#include "platform/window_registry.h"

namespace bq {

void WindowRegistry::addWindow(const std::string& name, Window window) {
  // Only a new name joins the order, so a window registered again keeps its first place and
  // appears once.
  if (!windows_.count(name)) windowOrder_.push_back(name);
  windows_[name] = std::move(window);
  changed();
}

void WindowRegistry::addMenuBuilder(const std::string& name, MenuBuilder builder) {
  builders_[name] = std::move(builder);
  changed();
}

void WindowRegistry::addCommand(const std::string& name, Command command) {
  commands_[name] = std::move(command);
  changed();
}

bool WindowRegistry::provides(const std::string& name) const {
  return windows_.count(name) || builders_.count(name) || commands_.count(name);
}

QWidget* WindowRegistry::load(const std::string& name) const {
  const auto it = windows_.find(name);
  // An entry whose load function is empty counts as not loadable and gives nullptr, like an
  // unknown name.
  return it == windows_.end() || !it->second.load ? nullptr : it->second.load();
}

void WindowRegistry::unload(const std::string& name) const {
  const auto it = windows_.find(name);
  if (it != windows_.end() && it->second.unload) it->second.unload();
}

bool WindowRegistry::build(const std::string& name, QMenu& menu) const {
  const auto it = builders_.find(name);
  // A registered but empty builder is treated as absent, so callers see false, not a call of an
  // empty function.
  if (it == builders_.end() || !it->second) return false;
  it->second(menu);
  return true;
}

bool WindowRegistry::run(const std::string& name) const {
  const auto it = commands_.find(name);
  if (it == commands_.end() || !it->second) return false;
  it->second();
  return true;
}

void WindowRegistry::clear() {
  windows_.clear();
  windowOrder_.clear();
  builders_.clear();
  commands_.clear();
  changed();
}

void WindowRegistry::changed() const {
  if (listener_) listener_();
}

WindowRegistry& windowRegistry() {
  // Created on first use, one instance for the whole program.
  static WindowRegistry registry;
  return registry;
}

}  // namespace bq
