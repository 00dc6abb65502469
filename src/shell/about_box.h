#pragma once
// brellAboutfrm: the about box of the Help menu, with the version and what the program is
// for. Not modal; OK, Enter or Esc closes it.
#include <QDialog>

class QLabel;

namespace bq {

class BrellAboutfrm : public QDialog {
  Q_OBJECT
 public:
  explicit BrellAboutfrm(QWidget* owner);
  void cmdOK_Click();

 protected:
  void done(int result) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Load();

  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* lblDisclaimer_ = nullptr;
};

// Shows the about box, loading it when it is not open; an open box is brought to the front.
BrellAboutfrm* ShowAboutBox();
// The about box while it is open, else nullptr.
BrellAboutfrm* CurrentAboutBox();

}  // namespace bq
