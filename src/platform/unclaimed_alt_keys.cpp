/*
 * Drops Alt key presses with printable text that no shortcut took, through an event filter on the
 * whole application that lives as long as its owner object.
 */
#include "platform/unclaimed_alt_keys.h"

#include <QApplication>
#include <QKeyEvent>

namespace bq {
namespace {

class UnclaimedAltKeyFilter : public QObject {
 public:
  explicit UnclaimedAltKeyFilter(QObject& owner) : QObject(&owner) {}

 protected:
  // A key press reaches a widget only when no shortcut took it.
  bool eventFilter(QObject*, QEvent* event) override {
    // Only key presses are filtered, and none while a popup such as a menu is open.
    if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers();
    if (!held.testFlag(Qt::AltModifier) || held.testFlag(Qt::ControlModifier)) return false;
    const QString text = key->text();
    // Returning true swallows the event; keys without text, such as Alt+Down, still pass.
    return !text.isEmpty() && text.at(0).isPrint();
  }
};

}  // namespace

void DropUnclaimedAltKeys(QObject& owner) {
  QApplication::instance()->installEventFilter(new UnclaimedAltKeyFilter(owner));
}

}  // namespace bq
