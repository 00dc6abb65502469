#pragma once
// AboutBox: the about box of the Help menu, with the version and what the program is
// for. Not modal; OK, Enter or Esc closes it.
#include <QDialog>

class QLabel;
class QPushButton;

namespace bq {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* owner);
  void dismiss();

 protected:
  void done(int result) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void load();
  // Makes the box tall enough that its texts stay above the backdrop's horizon and OK sits
  // on the ground below it, whatever the size of the letters.
  void fitToText();

  QWidget* texts_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* lblDisclaimer_ = nullptr;
};

// Shows the about box, loading it when it is not open; an open box is brought to the front.
AboutBox* ShowAboutBox();
// The about box while it is open, else nullptr.
AboutBox* CurrentAboutBox();

}  // namespace bq
