#include "shell/splash_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/program_state.h"
#include "platform/window_registry.h"
#include "shell/artwork.h"
#include "shell/main_window.h"
#include "shell/program_texts.h"
#include "shell/window_helpers.h"

namespace bq {

namespace {

QPointer<SplashWindow>& splash() {
  static QPointer<SplashWindow> current;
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

// Keeps the splash centred on the main window while the main window settles: a window
// manager maximises it only after it is shown, so its first frame is not its last.
class CentreOnOwner : public QObject {
 public:
  CentreOnOwner(QWidget& splash, QWidget& owner) : QObject(&splash), splash_(splash) {
    owner.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
      centreOnMainWindow(splash_);
    return false;
  }

 private:
  QWidget& splash_;
};

}  // namespace

// A window of its own rather than a child window of the main window: the update offer, modal
// to the main window, then leaves it usable, so that its OK can close the offer. It goes with
// the main window all the same.
SplashWindow::SplashWindow(QWidget* owner)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("brellfrmSplash");
  if (owner) {
    connect(owner, &QObject::destroyed, this, [this] { delete this; });
    new CentreOnOwner(*this, *owner);
  }
  setWindowTitle("Brell Quarnet");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(480, 320);

  backdrop_ = new BackdropFrame(this);
  backdrop_->setObjectName("backdrop");
  backdrop_->setGeometry(rect());
  backdrop_->installEventFilter(this);
  auto* layout = new QVBoxLayout(backdrop_);
  layout->setContentsMargins(24, 20, 24, 16);

  QLabel* title = SkyTitle("titleLabel", backdrop_, 28);
  lblVersion_ = SkyLabel("lblVersion", backdrop_);
  noticeLabel_ = SkyLabel("noticeLabel", backdrop_);
  lblCopyright_ = SkyLabel("lblCopyright", backdrop_);
  cmdOK_ = new QPushButton("OK", backdrop_);
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->hide();
  cmdOK_->installEventFilter(this);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { dismiss(); });

  layout->addWidget(title);
  layout->addWidget(lblVersion_);
  layout->addStretch(1);
  layout->addWidget(noticeLabel_);
  layout->addWidget(lblCopyright_);
  layout->addWidget(cmdOK_, 0, Qt::AlignRight);

  load();
}

void SplashWindow::load() {
  centreOnMainWindow(*this);
  programState().windows.splashWindowOpen = -1;
  cmdOK_->show();
  lblVersion_->setText(VersionText());
  noticeLabel_->setText(
      "A program for studying the new moon, by the fixed calendar and by observation. "
      "Its times and positions are computed: check them before relying on them.");
  lblCopyright_->setText(CopyrightText());
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
}

void SplashWindow::dismiss() {
  if (programState().windows.updateWindowOpen) windowRegistry().unload("VortaUpdatefrm");
  close();
}

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }

// Key preview: a key pressed on any control closes the splash; so does a click on the frame.
bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress ||
      (watched == backdrop_ && event->type() == QEvent::MouseButtonPress)) {
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
  programState().windows.splashWindowOpen = 0;
  if (splash() == this) splash() = nullptr;  // released: the next use loads a fresh one
  QWidget::closeEvent(event);
}

SplashWindow* ShowSplash() {
  if (!splash()) splash() = new SplashWindow(mainWindow());
  splash()->show();
  splash()->raise();
  return splash();
}

SplashWindow* CurrentSplash() { return splash(); }

void UnloadSplash() {
  if (splash()) splash()->close();
}

}  // namespace bq
