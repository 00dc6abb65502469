#pragma once
// The recompute cycle's surface without a main window: a twips canvas, the HUD pictures with
// their line controls, the two name labels and the four status bars, none of them shown, and
// a plain flag for Timer1. Tests and benchmarks install it with SetCycleSurface.
#include <QLabel>
#include <QSize>
#include <QWidget>
#include <array>

#include "platform/hud_pictures.h"
#include "platform/panel_status_bar.h"
#include "platform/twips_canvas.h"
#include "sky/recompute_cycle.h"

namespace bq::test {

class HeadlessCycleSurface : public CycleSurface {
 public:
  explicit HeadlessCycleSurface(QSize pixels) : canvas(pixels) {
    pictures = CreateHudPictures(&host_);
    secondPlaceLabel = new QLabel(&host_);
    firstPlaceLabel = new QLabel(&host_);
    for (int n = 1; n <= 4; ++n) {
      const bool sunBar = n == 1 || n == 4;
      bars_[n - 1] = new PanelStatusBar(QString("StatusBar%1").arg(n),
                                        sunBar ? kSunBarPanels : kMoonBarPanels, &host_);
    }
  }

  HudControls hudControls() override {
    return {&canvas, pictures.lines, secondPlaceLabel, firstPlaceLabel, bars_[1], bars_[2]};
  }
  PanelStatusBar& statusBar(int number) override { return *bars_.at(number - 1); }
  bool clockTimerEnabled() const override { return clockTimer; }
  void setClockTimerEnabled(bool enabled) override { clockTimer = enabled; }
  bool minimized() const override { return isMinimized; }
  void canvasPainted() override { ++paintings; }

  // Panel `panel` of StatusBar`bar`, as text.
  std::string panel(int bar, int panel) const {
    return bars_.at(bar - 1)->panelText(panel).toStdString();
  }

  TwipsCanvas canvas;
  HudPictureSet pictures;
  QLabel* secondPlaceLabel = nullptr;
  QLabel* firstPlaceLabel = nullptr;
  bool clockTimer = false;
  bool isMinimized = false;
  int paintings = 0;

 private:
  QWidget host_;  // owns the pictures, labels and bars
  std::array<PanelStatusBar*, 4> bars_{};
};

}  // namespace bq::test
