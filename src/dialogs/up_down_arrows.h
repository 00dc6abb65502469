#pragma once
// An up-down arrow pair bound to a text box: each click steps the box's number by 1 between
// a minimum and a maximum. What is typed into the box is not limited by the arrows.
#include <QWidget>

class QLineEdit;

namespace bq {

class UpDownArrows : public QWidget {
  Q_OBJECT
 public:
  UpDownArrows(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

 private:
  // The box's number (0 when none, rounded) moved by `by` and held within the range.
  void step(int by);

  QLineEdit* buddy_;
  int minimum_, maximum_;
};

}  // namespace bq
