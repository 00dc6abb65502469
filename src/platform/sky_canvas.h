#pragma once
// The sky canvas (Picture1): a widget whose drawing is kept in a backing image between
// repaints. Positions are in twips, 15 to a pixel, y downwards.
#include <QImage>
#include <QWidget>

namespace bq {

inline constexpr int kTwipsPerPixel = 15;

class SkyCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit SkyCanvas(QWidget* parent = nullptr);

  // The drawing as it stands (what a repaint shows).
  const QImage& image() const { return image_; }
  int widthTwips() const { return width() * kTwipsPerPixel; }
  int heightTwips() const { return height() * kTwipsPerPixel; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 protected:
  QImage image_;
};

}  // namespace bq
