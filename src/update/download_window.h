#pragma once
// DownloadWindow: the small borderless window at the bottom right of the desktop that downloads
// the installers of a list one after another, shows each transfer's progress, and offers the
// installation of what arrived. Escape on the window aborts the transfer in progress.
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "update/download_list.h"

class QLabel;
class QProgressBar;

namespace bq {

class FileDownload;

class DownloadWindow : public QWidget {
  Q_OBJECT
 public:
  // `endProgram` closes the main window, which ends the program; it runs when the user has
  // chosen to install a downloaded update.
  explicit DownloadWindow(std::function<void()> endProgram);
  ~DownloadWindow() override;

  // Closes `callingWindow`, shows the window and downloads every entry of `files` in order
  // until one is cancelled. After each successful download the user is asked whether to
  // install it; Yes hands the installer over (HandOverInstaller: its folder is opened, the file
  // is not run) and ends the program, unless the folder could not be opened; No or Cancel
  // leaves the file in the program folder and goes on. Each failed download is reported ("Error Number: ..."). At the end the window
  // closes and ended() is raised; result() is then true when the last download succeeded,
  // false when it failed, and empty when the list held no entry.
  void showDownload(std::vector<DownloadTriple> files, QWidget* callingWindow);
  // Aborts the transfer in progress, which ends the list.
  void EchoCancelRequest();
  std::optional<bool> result() const { return result_; }

  QProgressBar* progressBar() const { return progressBar_; }
  QLabel* progressLabel() const { return progressLabel_; }
  const QImage& picture() const { return picture_; }
  FileDownload* mydl() const { return download_; }

  // The transfer's events.
  // Progress: ignored when bytes < 0 or total < bytes; otherwise the bar shows bytes of total.
  void mydl_KelDLProg(qint64 bytes, qint64 total);
  void mydl_KelDLCrash(qint32 number, const QString& text, bool cancelled);
  void mydl_KelDLCancelled();
  void mydl_KelDLDone();

 signals:
  void ended();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Paints the picture and shape, places the window and sets the first status line.
  void paintWindow();
  // Starts the next entry's download, or ends the list when none is left, one was cancelled
  // or the program is ending.
  void nextEntry();
  // Closes the window and raises ended(), once.
  void finish();

  std::function<void()> endProgram_;
  FileDownload* download_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QImage picture_;
  std::vector<DownloadTriple> list_;
  std::size_t next_ = 0;  // the entry after the one in progress
  bool cancelRequested_ = false;
  bool programEnding_ = false;
  bool running_ = false;
  std::optional<bool> result_;
};

}  // namespace bq
