#include "sky/lit_part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/astro_constants.h"
#include "common/errors.h"

namespace bq {
namespace {

constexpr float kTwipTolerance = 0.01f;
// A moon of radius 250 twips at (3000, 2000): the chords span r = 245.
constexpr double kMoonX = 3000, kMoonY = 2000, kRadius = 250, kR = 245;

int ErrorOf(double zoom) {
  try {
    ChordSteps(zoom);
  } catch (const ProgramError& error) {
    return error.number();
  }
  return 0;
}

TEST(LitPart, ChordStepsFollowTheZoom) {
  EXPECT_EQ(ChordSteps(0.01), 1);
  EXPECT_EQ(ChordSteps(0.4), 48);
  EXPECT_EQ(ChordSteps(1), 120);
  EXPECT_EQ(ChordSteps(5), 600);
  EXPECT_EQ(ErrorOf(0.004), kErrDivisionByZero);  // 0.48 rounds to 0 steps
  EXPECT_EQ(ErrorOf(300), kErrOverflow);
}

TEST(LitPart, ChordAndOutlineCounts) {
  const struct { double zoom, elongationDeg; int width; size_t chords, outline; } cases[] = {
      {0.01, 90, 2, 8, 0},    {1, 90, 2, 484, 0},      {5, 90, 2, 2404, 0},
      {0.01, 10, 1, 8, 6},    {1, 29.99, 1, 484, 482}, {1, 30, 2, 484, 0},
      {5, 10, 1, 2404, 2402},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.elongationDeg);
    const LitPart part = MoonLitPart(kMoonX, kMoonY, kRadius, c.elongationDeg * kDeg, 0, c.zoom);
    EXPECT_EQ(part.lineWidth, c.width);
    EXPECT_EQ(part.chords.size(), c.chords);
    EXPECT_EQ(part.outline.size(), c.outline);
  }
}

// At 100% zoom (K = 120) chord i of the first pass lies at u = -r + i r / 120 of the moon's
// frame, chord i of the second pass at u = -r + i r / 1200; each spans from the terminator
// cos(180 - elongation) u to the limb -u, at the heights +-sqrt(r^2 - u^2).
TEST(LitPart, ChordsAtFullZoom) {
  const double h60 = kR * std::sqrt(0.75), h120fine = kR * std::sqrt(0.19);
  const struct {
    const char* name;
    double elongationDeg, tilt;
    size_t index;  // into chords: 2 i is A-B of step i, 2 i + 1 its C-D
    double x1, y1, x2, y2;
  } cases[] = {
      {"quarter, tip of the limb", 90, 0, 0, kMoonX, kMoonY, kMoonX + kR, kMoonY},
      {"quarter, half way", 90, 0, 120, kMoonX, kMoonY + h60, kMoonX + kR / 2, kMoonY + h60},
      {"quarter, half way, other side", 90, 0, 121, kMoonX, kMoonY - h60, kMoonX + kR / 2,
       kMoonY - h60},
      {"full, half way", 180, 0, 120, kMoonX - kR / 2, kMoonY + h60, kMoonX + kR / 2,
       kMoonY + h60},
      {"new, half way: nothing lit", 0, 0, 120, kMoonX + kR / 2, kMoonY + h60,
       kMoonX + kR / 2, kMoonY + h60},
      {"quarter turned up", 90, kPi / 2, 0, kMoonX, kMoonY, kMoonX, kMoonY - kR},
      {"quarter turned left", 90, kPi, 0, kMoonX, kMoonY, kMoonX - kR, kMoonY},
      {"quarter, last fine chord", 90, 0, 2 * 121 + 240, kMoonX, kMoonY + h120fine,
       kMoonX + 0.9 * kR, kMoonY + h120fine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LitPart part = MoonLitPart(kMoonX, kMoonY, kRadius, c.elongationDeg * kDeg, c.tilt, 1);
    ASSERT_LT(c.index, part.chords.size());
    const LitSegment& s = part.chords[c.index];
    EXPECT_NEAR(s.x1, c.x1, kTwipTolerance);
    EXPECT_NEAR(s.y1, c.y1, kTwipTolerance);
    EXPECT_NEAR(s.x2, c.x2, kTwipTolerance);
    EXPECT_NEAR(s.y2, c.y2, kTwipTolerance);
  }
}

TEST(LitPart, ThinCrescentOutlineJoinsEachStepToThePrevious) {
  const LitPart part = MoonLitPart(kMoonX, kMoonY, kRadius, 20 * kDeg, 0, 1);
  ASSERT_EQ(part.outline.size(), 482u);
  // The first step's two segments have no length: A = C and B = D at the tips.
  for (int i : {0, 1}) {
    EXPECT_EQ(part.outline[i].x1, part.outline[i].x2);
    EXPECT_EQ(part.outline[i].y1, part.outline[i].y2);
  }
  // Then A, C, B, D of step 2 to those of step 1: the third joins the limb end B of step 2
  // to the limb's tip (r, 0).
  const LitSegment& limbUp = part.outline[4];
  EXPECT_NEAR(limbUp.x2, kMoonX + kR, kTwipTolerance);
  EXPECT_NEAR(limbUp.y2, kMoonY, kTwipTolerance);
  EXPECT_EQ(limbUp.x1, part.chords[2].x2);  // B of step 2
  EXPECT_EQ(limbUp.y1, part.chords[2].y2);
}

}  // namespace
}  // namespace bq
