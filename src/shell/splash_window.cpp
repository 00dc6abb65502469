#include "shell/splash_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/module1.h"
#include "shell/artwork.h"
#include "shell/main_window.h"
#include "shell/program_texts.h"
#include "shell/window_helpers.h"
#include "shell/window_registry.h"

namespace bq {

namespace {

QPointer<BrellfrmSplash>& splash() {
  static QPointer<BrellfrmSplash> current;
  return current;
}

// Frame1: covers the window and carries the backdrop picture.
class BackdropFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    PaintBackdrop(painter, rect());
    QFrame::paintEvent(event);
  }
};

}  // namespace

BrellfrmSplash::BrellfrmSplash(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("brellfrmSplash");
  setWindowTitle("Brell Quarnet");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(480, 320);

  frame1_ = new BackdropFrame(this);
  frame1_->setObjectName("Frame1");
  frame1_->setGeometry(rect());
  frame1_->installEventFilter(this);
  auto* layout = new QVBoxLayout(frame1_);
  layout->setContentsMargins(24, 20, 24, 16);

  QLabel* title = SkyTitle("Label1", frame1_, 28);
  lblVersion_ = SkyLabel("lblVersion", frame1_);
  label3_ = SkyLabel("Label3", frame1_);
  lblCopyright_ = SkyLabel("lblCopyright", frame1_);
  cmdOK_ = new QPushButton("OK", frame1_);
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->hide();
  cmdOK_->installEventFilter(this);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  layout->addWidget(title);
  layout->addWidget(lblVersion_);
  layout->addStretch(1);
  layout->addWidget(label3_);
  layout->addWidget(lblCopyright_);
  layout->addWidget(cmdOK_, 0, Qt::AlignRight);

  Form_Load();
}

void BrellfrmSplash::Form_Load() {
  CenterOnMainForm(*this);
  module1().windows.splashWindowOpen = -1;
  cmdOK_->show();
  lblVersion_->setText(VersionText());
  label3_->setText(
      "A program for studying the new moon, by the fixed calendar and by observation. "
      "Its times and positions are computed: check them before relying on them.");
  lblCopyright_->setText(CopyrightText());
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
}

void BrellfrmSplash::cmdOK_Click() {
  if (module1().windows.updateWindowOpen) windowRegistry().unload("VortaUpdatefrm");
  close();
}

void BrellfrmSplash::keyPressEvent(QKeyEvent*) { close(); }

// Key preview: a key pressed on any control closes the splash; so does a click on the frame.
bool BrellfrmSplash::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress ||
      (watched == frame1_ && event->type() == QEvent::MouseButtonPress)) {
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void BrellfrmSplash::closeEvent(QCloseEvent* event) {
  module1().windows.splashWindowOpen = 0;
  if (splash() == this) splash() = nullptr;  // released: the next use loads a fresh one
  QWidget::closeEvent(event);
}

BrellfrmSplash* ShowSplash() {
  if (!splash()) splash() = new BrellfrmSplash(MainForm());
  splash()->show();
  splash()->raise();
  return splash();
}

BrellfrmSplash* CurrentSplash() { return splash(); }

void UnloadSplash() {
  if (splash()) splash()->close();
}

}  // namespace bq
