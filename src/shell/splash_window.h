#pragma once
// SplashWindow: the window that names the program while it starts. It stays above the main
// window until a key, a click on it or its OK button closes it; the update check writes its
// progress into lblCopyright meanwhile.
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace bq {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  // Kept centred on `owner` (the main window), and deleted with it.
  explicit SplashWindow(QWidget* owner);
  QLabel* lblCopyright() const { return lblCopyright_; }
  void dismiss();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void load();

  QFrame* backdrop_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblCopyright_ = nullptr;
  QLabel* noticeLabel_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
};

// Shows the splash on top, loading a fresh one (owned by the main window) when none is up.
SplashWindow* ShowSplash();
// The splash while it is up, else nullptr.
SplashWindow* CurrentSplash();
// Closes the splash when it is up.
void UnloadSplash();

}  // namespace bq
