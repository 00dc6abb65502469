#pragma once
// A HUD picture (sun or moon, of either place): a small fixed picture of
// 2000 by 980 twips with a compass rose on the left, a sun or half-moon icon at the top centre
// and an artificial horizon on the right, over which line controls of width 2 are laid whose
// end points are set in twips inside the picture.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace bq {

class HudPicture;

enum class HudIcon { Sun, HalfMoon };

// A line control (lines 1 to 10) of a HUD picture; setting its ends repaints the picture.
class HudLine : public QObject {
  Q_OBJECT
 public:
  float x1() const { return x1_; }
  float y1() const { return y1_; }
  float x2() const { return x2_; }
  float y2() const { return y2_; }
  // End points in twips inside the picture.
  void setEnds(float x1, float y1, float x2, float y2);
  QColor colour() const { return colour_; }
  static constexpr int kWidthPixels = 2;

 private:
  friend class HudPicture;
  HudLine(const QString& name, QColor colour, HudPicture* picture);

  QColor colour_;
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class HudPicture : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidthTwips = 2000;
  static constexpr int kHeightTwips = 980;

  // A picture named `name` with the icon's tool tip ("HUD of sun" or "HUD of moon").
  HudPicture(const QString& name, HudIcon icon, QWidget* parent = nullptr);

  // A new line control named `name` in `colour`, owned by the picture, its ends at (0, 0).
  HudLine* addLine(const QString& name, QColor colour);
  const std::vector<HudLine*>& lines() const { return lines_; }
  HudIcon icon() const { return icon_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  HudIcon icon_;
  std::vector<HudLine*> lines_;
  QImage background_;  // drawn on first paint at the screen's pixel ratio
};

}  // namespace bq
