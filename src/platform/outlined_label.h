#pragma once
// A label for text over the sky: white letters with a dark outline, readable on the black
// night and on the palest daytime sky alike.
#include <QLabel>

namespace bq {

class OutlinedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit OutlinedLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace bq
