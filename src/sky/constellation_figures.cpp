/*
 * Draws a sky pane's constellation stick figures, their names and the celestial pole marks, and
 * stores the followed zodiac sign's place in the body table. StarSky gathers the precession span,
 * sidereal time and latitude once per call, and every figure end and label position passes through
 * its locate (precession, then horizontal coordinates) before the PanelFrame maps it to canvas
 * twips. DrawConstellations sets italics, returns early by day unless the daytime display is on,
 * then draws the figures, the names and the poles in that order. A followed body row at or above
 * kFirstZodiacRow counts as a sign; lower rows count as none.
 */
#include "sky/constellation_figures.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "engine/refraction.h"
#include "engine/star_places.h"
#include "platform/twips_canvas.h"
#include "sky/followed_body.h"

namespace bq {
namespace {

// Zodiac figures and other figures each have a night colour and a day colour; the followed sign's
// highlight overrides both.
const QColor kZodiacNight(183, 176, 242), kZodiacDay(153, 193, 54);
const QColor kOtherNight(100, 90, 192), kOtherDay(144, 188, 153);
const QColor kHighlight(252, 11, 91);
const QColor kNameNight(255, 255, 192), kNameDay(255, 0, 255);
const QColor kPoleCircle(255, 0, 0), kPoleText(0, 255, 0);

// The sky of one painting: precession span, sidereal time and the place's latitude.
struct StarSky {
  // Fractional years: displayedYear 2024 with dayOfYear 183 of 366 gives 2024 + 0.5 - 2000 = 24.5.
  double years;          // since J2000
  double siderealTime;   // hours
  double latitudeDeg;

  // Place 1 takes place1's latitude; any other place value takes place2's.
  explicit StarSky(const SkyPanelInputs& in)
      : years(programState().instant.displayedYear + in.dayOfYear / in.daysInYear - 2000),
        siderealTime(in.siderealTime),
        latitudeDeg(in.place == 1 ? programState().place1.latitude : programState().place2.latitude) {}

  // Azimuth and true altitude (degrees) of a catalogue place, with its precessed
  // right ascension (hours) and declination (degrees).
  void locate(double raHours, double decDeg, double& ra, double& dec, double& azimuth,
              double& altitude) const {
    PrecessStar(raHours, decDeg, years, ra, dec);
    StarHorizontal(ra, dec, siderealTime, latitudeDeg, azimuth, altitude);
  }
};

// Sign number 0..11 of a figure abbreviation, or -1 for a constellation outside the zodiac.
int ZodiacSign(const std::string& abbreviation) {
  // The position in kZodiacAbbreviations is the sign number, and kFirstZodiacRow + sign is
  // compared with the followed body row, so the list order must match the body rows.
  const auto at = std::find(kZodiacAbbreviations.begin(), kZodiacAbbreviations.end(),
                            abbreviation);
  return at == kZodiacAbbreviations.end() ? -1 : int(at - kZodiacAbbreviations.begin());
}

// Label i's name in the language in force.
const std::string& LabelName(std::size_t i) {
  // Index i runs in step with constellationLabelPositions, so both name lists must be at least
  // that long.
  const ConstellationCatalogue& c = programState().constellations;
  return programState().prefs.useHebrewNames ? c.constellationNamesHebrew[i]
                                             : c.constellationNames[i];
}

// The followed zodiac sign's body row, or -1.
int FollowedSign(int place) {
  // FollowedBody raises ProgramError 9 for a stored index outside the table; a planet row gives -1
  // here.
  const int k = FollowedBody(place);
  return k >= kFirstZodiacRow ? k : -1;
}

// The tests are strict, so a point exactly on an edge counts as outside.
bool Inside(const PanelFrame& f, int x, int y) {
  return f.left < x && x < f.right && f.top < y && y < f.bottom;
}

void DrawFigures(TwipsCanvas& canvas, const PanelFrame& f, const SkyPanelInputs& in,
                 const StarSky& sky) {
  const ConstellationCatalogue& c = programState().constellations;
  const bool inDay = programState().prefs.showMazzolosInDay != 0;
  const double sun = in.sunAltitude;
  const int followed = FollowedSign(in.place);
  // A segment that jumps across the pane because one end wrapped through 360 is dropped.
  const double halfWidth = (programState().panes.paneRight - programState().panes.paneLeft) / 2.0;
  // The abbreviations are indexed by the same i as the lines; a shorter list raises ProgramError 9
  // before anything is drawn.
  if (c.constellationLineAbbrevs.size() < c.constellationLines.size()) {
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  }
  for (std::size_t i = 0; i < c.constellationLines.size(); ++i) {
    const auto& s = c.constellationLines[i];
    const int sign = ZodiacSign(c.constellationLineAbbrevs[i]);
    const bool highlighted = sign >= 0 && followed == kFirstZodiacRow + sign;
    double ra, dec, az1, alt1, az2, alt2;
    // Each line holds the right ascension and declination of both ends; the precessed ra and dec
    // outputs are not used.
    sky.locate(s[0], s[1], ra, dec, az1, alt1);
    sky.locate(s[2], s[3], ra, dec, az2, alt2);
    const int x1 = f.XWrapped(az1), y1 = f.Y(RefractAltitude(alt1));
    const int x2 = f.XWrapped(az2), y2 = f.Y(RefractAltitude(alt2));
    // With a pane 9000 twips wide, halfWidth is 4500, so ends near opposite edges are skipped; the
    // negated test also skips a NaN difference.
    if (!(std::abs(x2 - x1) < halfWidth) || !Inside(f, x1, y1) || !Inside(f, x2, y2)) continue;
    QColor colour;
    if (highlighted) {
      colour = kHighlight;
    } else if (sun < -6) {
      // Only the second end's row is tested against the horizon.
      if (!(y2 < f.horizonRow || inDay)) continue;  // ends at or below the horizon
      colour = sign >= 0 ? kZodiacNight : kOtherNight;
    } else if (sun > -6) {
      colour = sign >= 0 ? kZodiacDay : kOtherDay;
    } else {
      continue;  // exactly -6: only the followed sign
    }
    canvas.drawLine(x1, y1, x2, y2, colour);
  }
}

void DrawNames(TwipsCanvas& canvas, const PanelFrame& f, const SkyPanelInputs& in,
               const StarSky& sky) {
  const ProgramState& m = programState();
  const auto& positions = m.constellations.constellationLabelPositions;
  // Unlike DrawFigures, the day colour needs both preferences equal to kTrue.
  const bool dayMode = in.sunAltitude > -6 && m.prefs.showMazzolos == kTrue &&
                       m.prefs.showMazzolosInDay == kTrue;
  const int followed = FollowedSign(in.place);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const std::string& name = LabelName(i);
    // The label is matched by its text, so it matches only when bodyNames holds the name in the
    // same language as LabelName.
    const bool isFollowed = followed >= 0 && m.bodies.bodyNames[followed] == name;
    const double savedSize = canvas.fontSize();
    canvas.setTextColour(isFollowed ? kHighlight : dayMode ? kNameDay : kNameNight);
    // Only the followed label changes size, to 10, and its size is restored after drawing.
    if (isFollowed) canvas.setFontSize(10);
    double ra, dec, azimuth, altitude;
    sky.locate(positions[i][0], positions[i][1], ra, dec, azimuth, altitude);
    // Labels take no refraction, and only y is tested against the frame.
    const int x = f.XWrapped(azimuth), y = f.Y(altitude);
    if (f.top < y && y < f.bottom) {
      // The text starts 100 twips right of the point and 300 twips above it.
      canvas.drawText(x + 100, y - 300, QString::fromStdString(name));
    }
    if (isFollowed) canvas.setFontSize(savedSize);
  }
}

void DrawPoles(TwipsCanvas& canvas, const PanelFrame& f, double latitudeDeg) {
  // Transparent fill makes the rings outlines; the fill goes back to Solid at the end.
  canvas.setFillStyle(FillStyle::Transparent);
  const struct {
    double sinDec;
    bool shown;
    const char* text;
  } poles[] = {{1, latitudeDeg >= 0, "North Celestial Pole"},
               {-1, latitudeDeg <= 0, "South Celestial Pole"}};
  for (const auto& pole : poles) {
    double azimuth, altitude;
    TrueHorizontal(0, 0, pole.sinDec, latitudeDeg * kDeg, azimuth, altitude);
    const int x = f.XWrapped(azimuth), y = f.Y(altitude);
    // These edge tests are inclusive, unlike Inside.
    if (!pole.shown || x < f.left || x > f.right || y < f.top || y > f.bottom) continue;
    canvas.drawCircle(x, y, 20, kPoleCircle);
    canvas.drawCircle(x, y, 100, kPoleCircle);
    canvas.setTextColour(kPoleText);
    canvas.drawText(x + 100, y - 300, pole.text);
  }
  canvas.setFillStyle(FillStyle::Solid);
}

}  // namespace

void DrawConstellations(TwipsCanvas& canvas, const PanelFrame& frame, const SkyPanelInputs& in) {
  const StarSky sky(in);
  // Italics are set before the early return, so the text stays italic on both paths.
  canvas.setFontItalic(true);
  // With the sun exactly at -6 and the daytime display off, nothing is drawn.
  const bool visible = in.sunAltitude < -6 || programState().prefs.showMazzolosInDay != 0;
  if (!visible) {
    canvas.setFillStyle(FillStyle::Solid);
    return;
  }
  DrawFigures(canvas, frame, in, sky);
  DrawNames(canvas, frame, in, sky);
  DrawPoles(canvas, frame, sky.latitudeDeg);
}

// Every label whose name matches writes row k; with duplicate names the last match wins.
void StoreFollowedSign(const SkyPanelInputs& in) {
  const int k = FollowedSign(in.place);
  if (k < 0) return;
  ProgramState& m = programState();
  const auto& positions = m.constellations.constellationLabelPositions;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (LabelName(i) != m.bodies.bodyNames[k]) continue;
    double ra, dec, azimuth, altitude;
    StarSky(in).locate(positions[i][0], positions[i][1], ra, dec, azimuth, altitude);
    // Hours times 15 gives degrees and kDeg gives radians: 6 h becomes 90 degrees, that is pi/2.
    m.bodies.bodyRightAscensions[k] = ra * 15 * kDeg;
    m.bodies.bodyDeclinations[k] = dec * kDeg;
    m.bodies.bodyAzimuths[k] = azimuth;
    m.bodies.bodyAltitudes[k] = altitude;
  }
}

}  // namespace bq
