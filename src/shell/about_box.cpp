#include "shell/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/artwork.h"
#include "shell/main_window.h"
#include "shell/program_texts.h"
#include "shell/window_helpers.h"

namespace bq {

namespace {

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
  setFixedSize(480, 320);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  QLabel* title = SkyTitle("lblTitle", this, 26);
  lblVersion_ = SkyLabel("lblVersion", this);
  lblDescription_ = SkyLabel("lblDescription", this);
  lblDescription_->setContentsMargins(0, 0, 90, 0);  // clear of the moon in the picture
  lblDescription_->hide();
  lblDisclaimer_ = SkyLabel("lblDisclaimer", this);
  auto* cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);  // Enter; Esc rejects, which closes the box as well
  connect(cmdOK, &QPushButton::clicked, this, [this] { dismiss(); });

  layout->addWidget(title);
  layout->addWidget(lblVersion_);
  layout->addWidget(lblDescription_);
  layout->addStretch(1);
  layout->addWidget(Line(this));
  layout->addWidget(Line(this));
  layout->addWidget(lblDisclaimer_);
  layout->addWidget(cmdOK, 0, Qt::AlignRight);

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
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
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
  aboutBox()->show();
  aboutBox()->raise();
  aboutBox()->activateWindow();
  return aboutBox();
}

AboutBox* CurrentAboutBox() { return aboutBox(); }

}  // namespace bq
