#include "shell/sky_panes.h"

#include <cmath>

#include "common/text_numbers.h"

namespace bq {
namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int Rounded(double twips) { return static_cast<int>(std::nearbyint(twips)); }

}  // namespace

float ZoomOfText(const std::string& text) {
  const auto percent = text.find('%');
  const std::string number = percent == std::string::npos ? text : Trim(text.substr(0, percent));
  return static_cast<float>(LeadingNumber(number) * 0.01);
}

bool ZoomAllowed(float zoom) { return zoom >= kSmallestZoom && zoom <= kLargestZoom; }

double SunRadiusTwips(float zoom) { return static_cast<double>(zoom * 300.0f); }

void RespanPanes(SkyPaneGeometry& p) {
  const double degreesPerTwip = kSolarSemidiameter / p.sunRadiusTwips;
  p.pane1VerticalSpan = (p.pane1Bottom - p.pane1Top) * degreesPerTwip;
  p.pane2VerticalSpan = (p.pane2Bottom - p.pane2Top) * degreesPerTwip;
  p.horizontalSpan = (p.paneRight - p.paneLeft) * degreesPerTwip;
}

void RescalePanes(const SkySurface& s, bool split, SkyPaneGeometry& p) {
  const double degreesPerTwip = kSolarSemidiameter / p.sunRadiusTwips;
  p.paneLeft = 0;
  p.paneRight = Rounded(s.picture1Left + s.picture1Width);
  p.pane1Bottom = Rounded(s.picture1Height);
  if (split) {
    p.pane1Top = Rounded(s.stripTop + s.stripHeight);
    p.pane2Bottom = Rounded(s.stripTop);
    p.pane2Top = 0;
    p.pane2VerticalSpan = (p.pane2Bottom - p.pane2Top) * degreesPerTwip;
  } else {
    p.pane1Top = 0;
  }
  p.pane1VerticalSpan = (p.pane1Bottom - p.pane1Top) * degreesPerTwip;
  p.horizontalSpan = (p.paneRight - p.paneLeft) * degreesPerTwip;
}

PaneLayout LayOutPanes(const LayoutInput& in) {
  PaneLayout out;
  out.hud1Top = in.statusBar2Top - kHudHeight - 450 - in.toolbarHeight + 390;
  out.stripTop = in.picture1Height / 2 - in.statusBar4Height;
  out.stripWidth = in.picture1Width;
  out.hud2Top = out.stripTop - kHudHeight + 30;
  auto listLeft = [&in] {
    const double left = in.picture1Left + in.picture1Width - in.list1Width - 500;
    return left < 0 ? in.picture1Left + 50 : left;
  };
  out.listLeft = listLeft();
  if (in.splitScreen) {
    out.list1Top = out.stripTop + kStripHeight + kListTop;
    out.list2Top = kListTop;
  } else {
    out.list1Top = kListTop;
  }
  const double labelRise = (kHudHeight + in.label6Height) / 2;
  const double a = std::nearbyint(out.stripTop / 2 + in.toolbarHeight - 500);
  out.label5Top = a - labelRise;
  out.label5Left = kHudWidth - in.label5Width / 2;
  if (out.label5Left < 0) out.label5Left = 100;
  const double stripBottom = out.stripTop + kStripHeight;
  const double b = std::nearbyint(stripBottom + (in.picture1Height - stripBottom) / 2);
  out.label6Top = b - labelRise;
  out.label6Left = out.label5Left;
  return out;
}

}  // namespace bq
