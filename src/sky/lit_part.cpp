#include "sky/lit_part.h"

#include <QColor>
#include <cmath>

#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/text_numbers.h"
#include "platform/twips_canvas.h"

namespace bq {
namespace {

constexpr double kChordSpan = 0.98;        // of the disc's radius: the rim keeps its colour
constexpr double kThinCrescentBelow = 30;  // degrees of elongation

// The four chord ends of one height, already on the canvas.
struct ChordEnds {
  float ax, ay, bx, by, cx, cy, dx, dy;
};

// Places the chord ends of a height u of the moon's frame on the canvas.
class ChordLayout {
 public:
  ChordLayout(double moonX, double moonY, double r, double elongationRadians, double tilt)
      : moonX_(moonX), moonY_(moonY), r_(r), terminator_(std::cos(kPi - elongationRadians)),
        cosT_(std::cos(tilt)), sinT_(std::sin(tilt)) {}

  // A = (a, h), B = (b, h), C = (a, -h), D = (b, -h) for the frame abscissa u (-r .. 0).
  ChordEnds at(double u) const {
    const double a = terminator_ * u, b = -u, h = std::sqrt(r_ * r_ - u * u);
    ChordEnds e;
    place(a, h, e.ax, e.ay);
    place(b, h, e.bx, e.by);
    place(a, -h, e.cx, e.cy);
    place(b, -h, e.dx, e.dy);
    return e;
  }
  double r() const { return r_; }

 private:
  void place(double p, double q, float& x, float& y) const {
    x = float(moonX_ + p * cosT_ + q * sinT_);
    y = float(moonY_ - p * sinT_ + q * cosT_);
  }
  double moonX_, moonY_, r_, terminator_, cosT_, sinT_;
};

// The chords A-B and C-D of one height.
void AddChords(const ChordEnds& e, std::vector<LitSegment>& out) {
  out.push_back({e.ax, e.ay, e.bx, e.by});
  out.push_back({e.cx, e.cy, e.dx, e.dy});
}

// The outline from this height's A, C, B, D to the previous height's.
void AddOutline(const ChordEnds& now, const ChordEnds& before, std::vector<LitSegment>& out) {
  out.push_back({now.ax, now.ay, before.ax, before.ay});
  out.push_back({now.cx, now.cy, before.cx, before.cy});
  out.push_back({now.bx, now.by, before.bx, before.by});
  out.push_back({now.dx, now.dy, before.dx, before.dy});
}

}  // namespace

std::int16_t ChordSteps(double zoomFactor) {
  const std::int16_t k = ToInt16(zoomFactor * 100 * 1.2);
  if (k < 1) throw ProgramError(kErrDivisionByZero, ErrorDescription(kErrDivisionByZero));
  return k;
}

LitPart MoonLitPart(double moonX, double moonY, double radius, double elongationRadians,
                    double crescentTilt, double zoomFactor) {
  const int k = ChordSteps(zoomFactor);
  const int fineDivisor = ToInt16(10.0 * k);  // a 16-bit number, as the first pass's K
  const ChordLayout layout(moonX, moonY, kChordSpan * radius, elongationRadians, crescentTilt);
  const double r = layout.r();
  LitPart part;
  const bool thin = elongationRadians / kDeg < kThinCrescentBelow;
  part.lineWidth = thin ? 1 : 2;
  part.chords.reserve(4 * (k + 1));
  if (thin) part.outline.reserve(4 * k + 2);

  ChordEnds before{};
  for (int j = 1; j <= k + 1; ++j) {
    const ChordEnds ends = layout.at(-r + (j - 1) * r / k);
    AddChords(ends, part.chords);
    if (thin) {
      if (j == 1) {
        part.outline.push_back({ends.ax, ends.ay, ends.cx, ends.cy});
        part.outline.push_back({ends.bx, ends.by, ends.dx, ends.dy});
      } else {
        AddOutline(ends, before, part.outline);
      }
    }
    before = ends;
  }
  for (int j = 1; j <= k + 1; ++j) {
    AddChords(layout.at(-r + (j - 1) * r / fineDivisor), part.chords);
  }
  return part;
}

void DrawLitPart(TwipsCanvas& canvas, const LitPart& part) {
  const QColor white(255, 255, 255);
  canvas.setLineWidth(part.lineWidth);
  for (const auto* list : {&part.chords, &part.outline}) {
    for (const LitSegment& s : *list) canvas.drawLine(s.x1, s.y1, s.x2, s.y2, white);
  }
  canvas.setLineWidth(1);
}

}  // namespace bq
