/*
 * Turns the SVG pictures of the built-in icons resource into toolbar icons, the stretched backdrop
 * and light-lettered labels. Each picture function finds its file through ResourcePath, whose
 * first call registers the resource, so callers need no separate set-up step.
 */
#include "shell/artwork.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resource must be registered from the global namespace, once, before the first use;
// a static library gives the linker no reason to keep its initializer otherwise.
static void InitArtworkResources() { Q_INIT_RESOURCE(icons); }

namespace bq {
namespace {

QString ResourcePath(std::string_view name) {
  // The function-local static runs the registration on the first call only; the comma expression
  // gives the initializer a value.
  static const bool registered = (InitArtworkResources(), true);
  (void)registered;
  return ":/icons/" + QString::fromUtf8(name.data(), qsizetype(name.size())) + ".svg";
}

}  // namespace

QImage RenderToolbarIcon(std::string_view key, int pixels) {
  const QString path = ResourcePath(key);
  // An empty key, or a key with no file, gives a null image rather than a blank square, and
  // ToolbarIcon reads that as no icon.
  if (key.empty() || !QFile::exists(path)) return {};
  QSvgRenderer renderer(path);
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, pixels, pixels));
  return image;
}

QIcon ToolbarIcon(std::string_view key) {
  QIcon icon;
  // Each size is rendered on its own so the icon has a crisp pixmap to pick; a failure at any size
  // drops the whole icon.
  for (const int pixels : {16, 24, 32, 48}) {
    const QImage image = RenderToolbarIcon(key, pixels);
    if (image.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void PaintBackdrop(QPainter& painter, const QRectF& target) {
  QSvgRenderer renderer(ResourcePath("backdrop"));
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  renderer.render(&painter, target);
}

QLabel* SkyLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setStyleSheet("color: #f0f0f0; background: transparent;");
  return label;
}

QLabel* SkyTitle(const QString& name, QWidget* parent, int pointSize) {
  QLabel* title = SkyLabel(name, parent);
  title->setText("Brell Quarnet");
  QFont big = title->font();
  big.setPointSize(pointSize);
  big.setBold(true);
  big.setItalic(true);
  title->setFont(big);
  return title;
}

}  // namespace bq
