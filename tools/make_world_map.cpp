// make_world_map [earth picture] [output]: the world map picture of the map window,
// data/images/world_map.png, from an equirectangular picture of the whole Earth (180° W at
// the left edge, 90° N at the top), by default the Blue Marble picture of Debian's
// xplanet-images package. The result is 778 by 390 pixels (11670 by 5850 twips). Light grey
// (192, 192, 192) bounds the night fill of the terminator, so no map pixel keeps that colour.
#include <QCoreApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QString input = argc > 1 ? argv[1] : "/usr/share/xplanet/images/earth.jpg";
  const QString output = argc > 2 ? argv[2] : "data/images/world_map.png";
  QImage earth(input);
  if (earth.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(input));
    return 1;
  }
  QImage map = earth.scaled(778, 390, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_RGB32);
  const QRgb border = qRgb(192, 192, 192);
  for (int y = 0; y < map.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
    for (int x = 0; x < map.width(); ++x)
      if (line[x] == border) line[x] = qRgb(191, 191, 191);
  }
  if (!map.save(output, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
