#include "shell/tool_window.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace bq {
namespace {

// Forgets the window as soon as it closes: it is only deleted later, and the next loading
// must not find it. These windows never refuse to close.
class ForgetOnClose : public QObject {
 public:
  ForgetOnClose(QWidget& window, std::shared_ptr<QPointer<QWidget>> slot)
      : QObject(&window), slot_(std::move(slot)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && slot_->data() == watched) *slot_ = nullptr;
    return false;
  }

 private:
  std::shared_ptr<QPointer<QWidget>> slot_;
};

}  // namespace

WindowRegistry::Window ToolWindow(std::function<QWidget*()> build,
                                  std::function<void()> unloadUnshown) {
  auto slot = std::make_shared<QPointer<QWidget>>();
  auto load = [slot, build = std::move(build)]() -> QWidget* {
    if (!*slot) {
      QWidget* window = build();
      new ForgetOnClose(*window, slot);
      *slot = window;
    }
    return slot->data();
  };
  auto unload = [slot, unloadUnshown = std::move(unloadUnshown)] {
    if (QPointer<QWidget> window = *slot) {
      window->close();
      delete window.data();
    } else if (unloadUnshown) {
      unloadUnshown();
    }
  };
  return {load, unload};
}

}  // namespace bq
