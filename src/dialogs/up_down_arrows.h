#pragma once
// An up-down arrow pair bound to a text box: each click steps the box's number by the step
// between a minimum and a maximum. What is typed into the box is not limited by the arrows.
#include <QWidget>

class QLineEdit;

namespace bq {

class UpDownArrows : public QWidget {
  Q_OBJECT
 public:
  UpDownArrows(QLineEdit* buddy, double minimum, double maximum, QWidget* parent = nullptr,
               double stepSize = 1);

 signals:
  // The box's new text after a click.
  void stepped(const QString& text);

 private:
  // The box's number (0 when none, rounded to a whole number of steps) moved by `by` steps
  // and held within the range.
  void step(int by);

  QLineEdit* buddy_;
  double minimum_, maximum_, step_;
};

}  // namespace bq
