#pragma once
// UpdateWindow: the start-up check for a newer version. It loads hidden, fetches the latest
// version number from the update server and either closes itself without a word (no newer
// version, or any failure) or comes up as a modal dialog offering the download.
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "update/text_fetch.h"

class QLabel;
class QPushButton;

namespace bq {

class DownloadWindow;

class UpdateWindow : public QDialog {
  Q_OBJECT
 public:
  // Owned by `owner` (the main window); `endProgram` closes the main window (used when the
  // user installs a downloaded update).
  UpdateWindow(QWidget* owner, std::function<void()> endProgram);
  ~UpdateWindow() override;

  // Starts the check: sets updateWindowOpen, shows "Checking for updates, press ''OK'' to
  // abort..." on the splash while it is up, and after 0.2 seconds fetches the version text.
  void load();
  // Unloads the window: clears updateWindowOpen, drops a check in progress, puts the splash's
  // label back and hides the window. Nothing when it is not loaded.
  void unload();
  // Fetches the installer's address and hands the download to the progress window, which
  // closes this window; a failed fetch ends the command without a message.
  void startUpdate();
  void cancelUpdate() { unload(); }

  bool loaded() const { return loaded_; }
  QLabel* lblUpdate() const { return lblUpdate_; }
  QPushButton* cmdUpdate() const { return cmdUpdate_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  DownloadWindow* downloadWindow() const { return dnload_.get(); }

 signals:
  // The update service is over: the window unloaded without starting a download, or the
  // download it started has ended.
  void ended();

 public slots:
  void reject() override;  // Escape

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Watches the splash while the offer is up.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fetches the version text with the hourglass pointer up.
  void fetchVersion();
  // Hands a fetched text to the step that asked for it.
  void fetched(bool ok, const QString& text);
  // Offers a newer version; closes the window on anything else.
  void versionFetched(bool ok, const QString& text);
  // Starts the download of the installer the address text names.
  void addressFetched(bool ok, const QString& text);
  // Shows the offer of version `text`, modal to the main window and on top, centred on the
  // screen but clear of the splash where the splash is up.
  void offerUpdate(const QString& text);
  // Shows the offer raised and active, with the splash behind it.
  void comeToTheFront();
  // The splash's lblCopyright shows the hint while the check runs, then its own text again.
  void hintOnSplash();
  void restoreSplashLabel();
  void setWaitCursor(bool on);

  enum class Fetching { None, Version, Address };

  std::function<void()> endProgram_;
  QLabel* lblUpdate_ = nullptr;
  QPushButton* cmdUpdate_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  TextFetch InetUpdate_;
  QTimer wait_;
  Fetching fetching_ = Fetching::None;
  std::unique_ptr<DownloadWindow> dnload_;
  QPointer<QLabel> splashLabel_;  // the splash's lblCopyright while it shows the hint
  QString splashText_;
  bool loaded_ = false;
  bool waitCursor_ = false;
  bool handedOver_ = false;  // the download has taken over
};

// The update window while it is loaded, else nullptr.
UpdateWindow* CurrentUpdateWindow();

}  // namespace bq
