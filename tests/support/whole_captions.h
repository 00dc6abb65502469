#pragma once
// Whether a window shows its captions whole: every shown button, label and titled group box
// is as wide as its caption needs, and every shown control lies inside its parent.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

namespace bq::test {

// What is cut among the shown controls of `window`: "caption: what cuts it", one a control.
inline std::vector<std::string> CutCaptions(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->objectName().startsWith("qt_")) continue;
    QString caption;
    int need = 0;
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
      caption = button->text();
      need = button->sizeHint().width();
    } else if (auto* label = qobject_cast<const QLabel*>(w)) {
      caption = label->text();
      need = label->wordWrap() ? 0 : label->sizeHint().width();
      if (label->wordWrap() && w->height() < label->heightForWidth(w->width()))
        cut.push_back(caption.toStdString() + ": too low for its wrapped lines");
    } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
      caption = group->title();
      need = group->minimumSizeHint().width();
    }
    if (!caption.isEmpty() && w->width() < need)
      cut.push_back(caption.toStdString() + ": " + std::to_string(w->width()) + " of " +
                    std::to_string(need) + " pixels");
    const QWidget* parent = w->parentWidget();
    if (parent && !parent->rect().contains(w->geometry()))
      cut.push_back((caption.isEmpty() ? w->metaObject()->className() : caption.toStdString()) +
                    ": outside its parent");
  }
  return cut;
}

}  // namespace bq::test
