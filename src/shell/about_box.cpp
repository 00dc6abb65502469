#include "shell/about_box.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/window_tools.h"
#include "shell/artwork.h"
#include "shell/main_window.h"
#include "shell/program_texts.h"
#include "shell/window_helpers.h"

namespace bq {

namespace {

// The box at its smallest, and the share of the backdrop's height above the highest point of
// its horizon curve (236 of 320) and below its lowest (263 of 320).
constexpr int kWidth = 480, kLeastHeight = 320;
constexpr double kSkyShare = 236.0 / 320, kGroundShare = 1 - 263.0 / 320;

QPointer<AboutBox>& aboutBox() {
  static QPointer<AboutBox> current;
  return current;
}

QFrame* Line(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet("color: #c0c8d8;");
  return line;
}

}  // namespace

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName("brellAboutfrm");
  setWindowTitle("About Brell Quarnet");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kLeastHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 12);
  texts_ = new QWidget(this);
  auto* textLayout = new QVBoxLayout(texts_);
  textLayout->setContentsMargins(0, 0, 0, 0);
  QLabel* title = SkyTitle("lblTitle", texts_, 26);
  lblVersion_ = SkyLabel("lblVersion", texts_);
  lblDescription_ = SkyLabel("lblDescription", texts_);
  lblDescription_->setContentsMargins(0, 0, 90, 0);  // clear of the moon in the picture
  lblDescription_->hide();
  lblDisclaimer_ = SkyLabel("lblDisclaimer", texts_);
  cmdOK_ = new QPushButton("OK", this);
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->setDefault(true);  // Enter; Esc rejects, which closes the box as well
  connect(cmdOK_, &QPushButton::clicked, this, [this] { dismiss(); });

  textLayout->addWidget(title);
  textLayout->addWidget(lblVersion_);
  textLayout->addWidget(lblDescription_);
  textLayout->addWidget(Line(texts_));
  textLayout->addWidget(Line(texts_));
  textLayout->addWidget(lblDisclaimer_);
  layout->addWidget(texts_);
  layout->addStretch(1);
  layout->addWidget(cmdOK_, 0, Qt::AlignRight);

  load();
}

void AboutBox::load() {
  centreOnMainWindow(*this);
  lblVersion_->setText(VersionText());
  lblDescription_->setText(
      "Use this program to master the concept of the new moons both according to sugios in "
      "Shas as well as according to science.");
  lblDescription_->show();
  lblDisclaimer_->setText(
      "Offered for study. The positions, times and visibility estimates shown are computed "
      "from models of the sky; they are no substitute for observation or for a halachic "
      "authority.");
  fitToText();
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void AboutBox::fitToText() {
  const QMargins margins = layout()->contentsMargins();
  const int textBottom =
      margins.top() + texts_->heightForWidth(kWidth - margins.left() - margins.right());
  const int buttonSpace = cmdOK_->sizeHint().height() + margins.bottom();
  const int height = std::max({kLeastHeight, int(std::ceil(textBottom / kSkyShare)),
                               int(std::ceil(buttonSpace / kGroundShare))});
  if (size() != QSize(kWidth, height)) setFixedSize(kWidth, height);
}

// Letters that change size (another font, another scaling) ask for a new layout: the box
// grows or shrinks with them.
bool AboutBox::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::LayoutRequest) fitToText();
  return handled;
}

void AboutBox::dismiss() { accept(); }

// OK, Enter, Esc and the close box all end here; the box is released and the next use loads
// a fresh one.
void AboutBox::done(int result) {
  if (aboutBox() == this) aboutBox() = nullptr;
  QDialog::done(result);
}

void AboutBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackdrop(painter, rect());
}

AboutBox* ShowAboutBox() {
  if (!aboutBox()) aboutBox() = new AboutBox(mainWindow());
  ShowAboveKeptOnTop(*aboutBox());
  return aboutBox();
}

AboutBox* CurrentAboutBox() { return aboutBox(); }

}  // namespace bq
