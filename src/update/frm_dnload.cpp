/*
 * Shows a small frameless progress window and downloads a list of files one after another through
 * a KelsDL object. ShowDownLoad resets the state and calls nextEntry, which starts the next entry.
 * Each KelsDL end signal, done or crash, records result_ and calls nextEntry again. When the list
 * is used up, a cancel was requested or the program is ending, finish closes the window and emits
 * ended once. Progress is scaled into the bar, and Escape asks KelsDL to abort.
 */
#include "update/frm_dnload.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <climits>
#include <utility>

#include "common/errors.h"
#include "shell/splash_window.h"
#include "update/download_window_paint.h"
#include "update/installer_offer.h"
#include "update/kels_dl.h"

namespace bq {

// The children use fixed pixel geometry inside the 346 by 97 window; the KelsDL object is parented
// to the window, so it lives as long as the window does.
FrmDnLoad::FrmDnLoad(std::function<void()> endProgram)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), endProgram_(std::move(endProgram)) {
  setObjectName("frmDnLoad");
  setFixedSize(346, 97);  // 5190 by 1455 twips
  Label1_ = new QLabel(this);
  Label1_->setObjectName("Label1");
  Label1_->setGeometry(8, 40, 329, 17);
  Label1_->setTextFormat(Qt::PlainText);
  Label1_->setAlignment(Qt::AlignCenter);
  Label1_->setFrameShape(QFrame::Box);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(8.25);
  Label1_->setFont(arial);
  ProgressBar1_ = new QProgressBar(this);
  ProgressBar1_->setObjectName("ProgressBar1");
  ProgressBar1_->setGeometry(8, 64, 329, 25);
  ProgressBar1_->setTextVisible(false);
  ProgressBar1_->setRange(0, 100);
  ProgressBar1_->setValue(0);
  mydl_ = new KelsDL(this);
  connect(mydl_, &KelsDL::KelDLProg, this, &FrmDnLoad::mydl_KelDLProg);
  connect(mydl_, &KelsDL::KelDLCrash, this, &FrmDnLoad::mydl_KelDLCrash);
  connect(mydl_, &KelsDL::KelDLCancelled, this, &FrmDnLoad::mydl_KelDLCancelled);
  connect(mydl_, &KelsDL::KelDLDone, this, &FrmDnLoad::mydl_KelDLDone);
}

FrmDnLoad::~FrmDnLoad() = default;

// CallingForm is closed before this window shows; next_ and running_ are reset so the same window
// can run another list.
void FrmDnLoad::ShowDownLoad(std::vector<DownloadTriple> FileList, QWidget* CallingForm) {
  result_.reset();
  cancelRequested_ = false;
  programEnding_ = false;
  paintWindow();
  if (CallingForm) CallingForm->close();
  show();
  raise();
  activateWindow();
  update();
  list_ = std::move(FileList);
  next_ = 0;
  running_ = true;
  nextEntry();
}

void FrmDnLoad::EchoCancelRequest() { mydl_->KillKel(); }

void FrmDnLoad::paintWindow() {
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(palette().color(backgroundRole()));
  PaintDownloadWindow(picture_, font());
  setMask(RoundedWindowRegion(frameGeometry().size()));
  move(BottomRightPlace(GetWorkArea(*this), frameGeometry().size()));
  Label1_->setText(QStringLiteral("Checking For Cached Copy..."));
}

void FrmDnLoad::nextEntry() {
  // Any of the three stop conditions leads to finish, whose running_ guard makes ended come only
  // once per list.
  if (cancelRequested_ || programEnding_ || next_ >= list_.size()) return finish();
  // next_ is advanced at the start, so the done handler finds this entry at next_ - 1.
  const DownloadTriple& entry = list_[next_++];
  ProgressBar1_->setValue(0);
  Label1_->setText(entry.url);
  // A refused start counts as a failed entry and moves straight on to the next by recursion.
  if (!mydl_->StartTheStinkinDownLoad(entry.url, QString::fromStdString(entry.target.string()))) {
    result_ = false;
    nextEntry();
  }
}

void FrmDnLoad::finish() {
  if (!running_) return;
  running_ = false;
  close();
  emit ended();
}

// Reports with negative bytes or bytes above the total are discarded. For example, a total of
// 6,000,000,000 with 3,000,000,000 bytes is halved twice, to 1.5e9 and 7.5e8, keeping the bar at
// half.
void FrmDnLoad::mydl_KelDLProg(qint64 bytes, qint64 total) {
  if (bytes < 0 || total < bytes) return;
  while (total > INT_MAX) {  // the bar counts in int: keep the proportion
    total >>= 1;
    bytes >>= 1;
  }
  ProgressBar1_->setMaximum(int(total));
  ProgressBar1_->setValue(int(bytes));
}

// A cancellation only sets cancelRequested_, so nextEntry then finishes instead of starting the
// rest; any other failure shows the code and text and moves on to the next entry.
void FrmDnLoad::mydl_KelDLCrash(qint32 number, const QString& text, bool cancelled) {
  if (cancelled) {
    cancelRequested_ = true;
  } else {
    messageBoxes().inform("Error Number: " + std::to_string(number) + "\r\nError Description:\r\n" +
                              text.toStdString() +
                              "\r\n\r\nPlease download the update manually from the link in "
                              "our website..",
                          "Error occured in automatic download...");
  }
  result_ = false;
  nextEntry();
}

void FrmDnLoad::mydl_KelDLCancelled() { Label1_->setText(QStringLiteral("Cancelling...")); }

// On Yes the installer is handed over, and programEnding_ makes nextEntry finish instead of
// starting any remaining entries.
void FrmDnLoad::mydl_KelDLDone() {
  result_ = true;
  UnloadSplash();
  const std::filesystem::path& installer = list_[next_ - 1].target;
  if (AskToInstallUpdate(installer.filename().string())) {
    HandOverInstaller(installer);
    programEnding_ = true;
    if (endProgram_) endProgram_();
  }
  nextEntry();
}

void FrmDnLoad::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void FrmDnLoad::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    EchoCancelRequest();
  else
    QWidget::keyPressEvent(event);
}

}  // namespace bq
