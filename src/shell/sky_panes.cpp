/*
 * Turns a zoom box text into a zoom, checks it, and converts it to the drawn sun's radius. That
 * radius, stored in SkyPaneGeometry, sets the degrees per twip that RespanPanes and RescalePanes
 * use to turn pane edges into spans. LayOutPanes separately places the HUDs, strip, comment lists
 * and place names from the sizes it is given.
 */
#include "shell/sky_panes.h"

#include <cmath>
#include <limits>

#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Keeps the text between the first and last non-blank: "  40 " gives first 2, last 3, length 2,
  // so "40".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int Rounded(double twips) { return static_cast<int>(std::nearbyint(twips)); }

}  // namespace

float ZoomOfText(const std::string& text) {
  const auto percent = text.find('%');
  // "  40%" is trimmed to "40"; a text with no "%" goes to LeadingNumber whole and untrimmed.
  const std::string number = percent == std::string::npos ? text : Trim(text.substr(0, percent));
  try {
    return static_cast<float>(LeadingNumber(number) * 0.01);
  } catch (const ProgramError&) {
    return std::numeric_limits<float>::infinity();  // no zoom the box allows
  }
}

bool ZoomAllowed(float zoom) { return zoom >= kSmallestZoom && zoom <= kLargestZoom; }

double SunRadiusTwips(float zoom) { return static_cast<double>(zoom * 300.0f); }

void RespanPanes(SkyPaneGeometry& p) {
  // A zoom of 40 % gives a radius of 120 twips, so about 0.0022214 degrees per twip; a pane 3000
  // twips high then spans about 6.66 degrees.
  const double degreesPerTwip = kSolarSemidiameter / p.sunRadiusTwips;
  p.pane1VerticalSpan = (p.pane1Bottom - p.pane1Top) * degreesPerTwip;
  p.pane2VerticalSpan = (p.pane2Bottom - p.pane2Top) * degreesPerTwip;
  p.horizontalSpan = (p.paneRight - p.paneLeft) * degreesPerTwip;
}

void RescalePanes(const SkySurface& s, bool split, SkyPaneGeometry& p) {
  const double degreesPerTwip = kSolarSemidiameter / p.sunRadiusTwips;
  p.paneLeft = 0;
  p.paneRight = Rounded(s.canvasLeft + s.canvasWidth);
  p.pane1Bottom = Rounded(s.canvasHeight);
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
  // The constants net to 60 twips: with the bar top at 5000 and the toolbar at 400, the top is
  // 5000 - 980 - 400 - 60 = 3560.
  out.hud1Top = in.firstMoonBarTop - kHudHeight - 450 - in.toolbarHeight + 390;
  out.stripTop = in.canvasHeight / 2 - in.secondSunBarHeight;
  out.stripWidth = in.canvasWidth;
  out.hud2Top = out.stripTop - kHudHeight + 30;
  auto listLeft = [&in] {
    const double left = in.canvasLeft + in.canvasWidth - in.commentListWidth - 500;
    // A list that would start left of 0 is put 50 twips into the canvas instead.
    return left < 0 ? in.canvasLeft + 50 : left;
  };
  out.listLeft = listLeft();
  if (in.splitScreen) {
    out.firstListTop = out.stripTop + kStripHeight + kListTop;
    out.secondListTop = kListTop;
  } else {
    out.firstListTop = kListTop;
  }
  const double labelRise = (kHudHeight + in.firstLabelHeight) / 2;
  // With the strip top at 4000, the toolbar at 400 and a first label 300 high, a is 1900,
  // labelRise is 640, and the label top is 1260.
  const double a = std::nearbyint(out.stripTop / 2 + in.toolbarHeight - 500);
  out.secondLabelTop = a - labelRise;
  out.secondLabelLeft = kHudWidth - in.secondLabelWidth / 2;
  // A label wider than twice the HUD width would start left of 0, so it is put at 100.
  if (out.secondLabelLeft < 0) out.secondLabelLeft = 100;
  const double stripBottom = out.stripTop + kStripHeight;
  // Midway between the strip's bottom and the canvas's bottom, rounded.
  const double b = std::nearbyint(stripBottom + (in.canvasHeight - stripBottom) / 2);
  out.firstLabelTop = b - labelRise;
  out.firstLabelLeft = out.secondLabelLeft;
  return out;
}

}  // namespace bq
