// make_place_list [zone.tab] [output file]: the place list the program ships, made from the
// zone cities of the time zone database (public domain; Debian's tzdata installs
// /usr/share/zoneinfo/zone.tab). Each city gets its coordinates to five decimals, height 0
// (the table has none) and its zone's standard offset from QTimeZone; the program's
// default place replaces the table's Jerusalem. Prints the default place's list position.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/place_list.h"
#include "dialogs/place_list_file.h"

namespace {

// "+DDMM", "+DDMMSS" (latitude) or "+DDDMM", "+DDDMMSS" (longitude) as decimal degrees,
// five decimals.
double Degrees(const std::string& field, int degreeDigits) {
  const int sign = field[0] == '-' ? -1 : 1;
  const std::string digits = field.substr(1);
  const double d = std::stoi(digits.substr(0, degreeDigits));
  const double m = std::stoi(digits.substr(degreeDigits, 2));
  const double s = digits.size() > static_cast<std::size_t>(degreeDigits + 2)
                       ? std::stoi(digits.substr(degreeDigits + 2, 2))
                       : 0;
  return sign * std::nearbyint((d + m / 60 + s / 3600) * 1e5) / 1e5;
}

// Hours east of Greenwich of the zone's standard time: the smaller of its offsets in
// January and July, since daylight saving only ever adds.
double StandardHours(const QTimeZone& zone) {
  const QDateTime january(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC);
  const QDateTime july(QDate(2025, 7, 15), QTime(12, 0), Qt::UTC);
  return std::min(zone.offsetFromUtc(january), zone.offsetFromUtc(july)) / 3600.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QString table = argc > 1 ? argv[1] : "/usr/share/zoneinfo/zone.tab";
  const std::string output = argc > 2 ? argv[2] : "data/program/brellworl.sav";
  QFile in(table);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(table));
    return 1;
  }
  const bq::PlaceListRecord defaultPlace{"Jerusalem", 35.21667, 31.78333, 762, 2};
  std::vector<bq::PlaceListRecord> records;
  while (!in.atEnd()) {
    const QList<QByteArray> fields = in.readLine().trimmed().split('\t');
    if (fields.size() < 3 || fields[0].startsWith('#')) continue;
    const std::string coordinates = fields[1].toStdString();
    const std::size_t split = coordinates.find_first_of("+-", 1);
    const std::string id = fields[2].toStdString();
    std::string name = id.substr(id.rfind('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (name == defaultPlace.name) {
      records.push_back(defaultPlace);
      continue;
    }
    const QTimeZone zone(fields[2]);
    if (!zone.isValid()) {
      std::fprintf(stderr, "no time zone %s: left out\n", id.c_str());
      continue;
    }
    records.push_back({name, Degrees(coordinates.substr(split), 3),
                       Degrees(coordinates.substr(0, split), 2), 0, StandardHours(zone)});
  }
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    return bq::PlaceNameLess(a.name, b.name);
  });
  std::vector<std::string> lines;
  for (const auto& record : records) lines.push_back(bq::FormatPlaceListRecord(record));
  try {
    bq::WritePlaceListLines(lines, output);
  } catch (const bq::ProgramError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const auto& r) { return r.name == defaultPlace.name; });
  std::printf("%zu places; %s at list position %td\n", records.size(),
              defaultPlace.name.c_str(), found - records.begin() + 1);
  return 0;
}
