/*
 * Runs a list of downloads one at a time through a FileDownload child. showDownload resets the
 * state and starts the first entry. Each completion, failure or failed start calls nextEntry
 * again, which stops once the list is done, a cancel was reported or the program is ending. finish
 * closes the window and emits ended() once per run, guarded by running_. A finished download
 * offers installation before the next entry starts.
 */
#include "update/download_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <climits>
#include <utility>

#include "common/call_hook.h"
#include "common/errors.h"
#include "platform/window_tools.h"
#include "update/download_window_paint.h"
#include "update/installer_offer.h"
#include "update/splash_hooks.h"
#include "update/file_download.h"

namespace bq {

DownloadWindow::DownloadWindow(std::function<void()> endProgram)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), endProgram_(std::move(endProgram)) {
  setObjectName("frmDnLoad");
  setFixedSize(346, 97);  // 5190 by 1455 twips
  progressLabel_ = new QLabel(this);
  progressLabel_->setObjectName("progressLabel");
  progressLabel_->setGeometry(8, 40, 329, 17);
  progressLabel_->setTextFormat(Qt::PlainText);
  progressLabel_->setAlignment(Qt::AlignCenter);
  progressLabel_->setFrameShape(QFrame::Box);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(8.25);
  progressLabel_->setFont(arial);
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName("progressBar");
  progressBar_->setGeometry(8, 64, 329, 25);
  progressBar_->setTextVisible(false);
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  // The download object is the window's child, so Qt deletes it along with the window.
  download_ = new FileDownload(this);
  connect(download_, &FileDownload::progressed, this, &DownloadWindow::mydl_KelDLProg);
  connect(download_, &FileDownload::failed, this, &DownloadWindow::mydl_KelDLCrash);
  connect(download_, &FileDownload::cancelled, this, &DownloadWindow::mydl_KelDLCancelled);
  connect(download_, &FileDownload::finished, this, &DownloadWindow::mydl_KelDLDone);
}

DownloadWindow::~DownloadWindow() = default;

void DownloadWindow::showDownload(std::vector<DownloadTriple> files, QWidget* callingWindow) {
  // The flags are reset so that a second run of the same window starts clean.
  result_.reset();
  cancelRequested_ = false;
  programEnding_ = false;
  paintWindow();
  if (callingWindow) callingWindow->close();
  ShowAboveKeptOnTop(*this);
  update();
  // The list is stored only after the window is shown; an empty list goes straight to finish and
  // leaves result_ empty.
  list_ = std::move(files);
  next_ = 0;
  running_ = true;
  nextEntry();
}

void DownloadWindow::EchoCancelRequest() { download_->abort(); }

void DownloadWindow::paintWindow() {
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(palette().color(backgroundRole()));
  PaintDownloadWindow(picture_, font());
  setMask(RoundedWindowRegion(frameGeometry().size()));
  move(BottomRightPlace(GetWorkArea(*this), frameGeometry().size()));
  progressLabel_->setText(QStringLiteral("Checking For Cached Copy..."));
}

void DownloadWindow::nextEntry() {
  // The three stop conditions are checked before an entry is read, so the list stops short of its
  // end on a cancel or while the program ends.
  if (cancelRequested_ || programEnding_ || next_ >= list_.size()) return finish();
  // next_ moves past the entry before its transfer starts, which is why mydl_KelDLDone reads
  // list_[next_ - 1].
  const DownloadTriple& entry = list_[next_++];
  progressBar_->setValue(0);
  progressLabel_->setText(entry.url);
  // A start that fails at once counts as a failed download and moves on to the next entry by
  // recursion.
  if (!download_->start(entry.url, QString::fromStdString(entry.target.string()))) {
    result_ = false;
    nextEntry();
  }
}

void DownloadWindow::finish() {
  // Both the end of the list and repeated calls reach this point, and running_ makes only the
  // first of them close the window and emit.
  if (!running_) return;
  running_ = false;
  close();
  emit ended();
}

void DownloadWindow::mydl_KelDLProg(qint64 bytes, qint64 total) {
  // Impossible pairs, such as a negative count, are ignored.
  if (bytes < 0 || total < bytes) return;
  // Halving both numbers keeps their ratio: a total of 5e9 with 2.5e9 received becomes 1.25e9 and
  // 6.25e8 after two shifts, and the bar shows half.
  while (total > INT_MAX) {  // the bar counts in int: keep the proportion
    total >>= 1;
    bytes >>= 1;
  }
  progressBar_->setMaximum(int(total));
  progressBar_->setValue(int(bytes));
}

void DownloadWindow::mydl_KelDLCrash(qint32 number, const QString& text, bool cancelled) {
  if (cancelled) {
    // A cancel shows no message, and the flag makes the following nextEntry end the list.
    cancelRequested_ = true;
  } else {
    messageBoxes().inform("Error Number: " + std::to_string(number) + "\r\nError Description:\r\n" +
                              text.toStdString() +
                              "\r\n\r\nPlease download the update manually from the link in "
                              "our website..",
                          "Error occured in automatic download...", MessageBoxes::Icon::Exclamation);
  }
  result_ = false;
  nextEntry();
}

// Only the label changes here; cancelRequested_ is set only in mydl_KelDLCrash, so the list ends
// there.
void DownloadWindow::mydl_KelDLCancelled() { progressLabel_->setText(QStringLiteral("Cancelling...")); }

void DownloadWindow::mydl_KelDLDone() {
  result_ = true;
  // The splash is unloaded before the installation question appears.
  CallHook(splashHooks().unloadSplash);
  const std::filesystem::path& installer = list_[next_ - 1].target;
  if (AskToInstallUpdate(installer) && HandOverInstaller(installer)) {
    // With this flag set, the following nextEntry ends the list instead of starting another
    // download.
    programEnding_ = true;
    if (endProgram_) endProgram_();
  }
  nextEntry();
}

void DownloadWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void DownloadWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    EchoCancelRequest();
  else
    QWidget::keyPressEvent(event);
}

}  // namespace bq
