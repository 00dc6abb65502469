#include "shell/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace bq {
namespace {

// Claims F1 before the shortcuts see it whenever the key is pressed outside the main window;
// the key press then goes to that window's own handler.
class HelpKeyFilter : public QObject {
 public:
  explicit HelpKeyFilter(QWidget& main) : QObject(&main), main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !widget ||
        widget->window() == &main_)
      return false;
    key->accept();
    return true;
  }

 private:
  QWidget& main_;
};

}  // namespace

void KeepHelpKeyInItsWindow(QWidget& main) {
  QApplication::instance()->installEventFilter(new HelpKeyFilter(main));
}

}  // namespace bq
