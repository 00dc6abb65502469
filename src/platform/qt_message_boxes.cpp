/*
 * Shows the program's message boxes with QMessageBox and maps the MessageBoxes icons, buttons and
 * answers to Qt's. Both inform calls go through one helper that differs only in the font. ask
 * builds the set of buttons, marks the default and turns the pressed button back into an Answer.
 * Each box takes the active window as its parent, shows plain text and runs above the windows kept
 * on top.
 */
#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "platform/fixed_pitch_font.h"
#include "platform/modal_on_top.h"

namespace bq {
namespace {

// Icon::None leaves the switch and gives no icon.
QMessageBox::Icon QtIcon(MessageBoxes::Icon icon) {
  switch (icon) {
    case MessageBoxes::Icon::Question: return QMessageBox::Question;
    case MessageBoxes::Icon::Information: return QMessageBox::Information;
    case MessageBoxes::Icon::Exclamation: return QMessageBox::Warning;
    case MessageBoxes::Icon::Stop: return QMessageBox::Critical;
    case MessageBoxes::Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Answer::Ok leaves the switch and maps to QMessageBox::Ok.
QMessageBox::StandardButton QtButton(MessageBoxes::Answer answer) {
  switch (answer) {
    case MessageBoxes::Answer::Yes: return QMessageBox::Yes;
    case MessageBoxes::Answer::No: return QMessageBox::No;
    case MessageBoxes::Answer::Cancel: return QMessageBox::Cancel;
    case MessageBoxes::Answer::Ok: break;
  }
  return QMessageBox::Ok;
}

// An OK box; `fixedPitch` sets its text in a font whose characters all have one advance.
void Inform(const std::string& text, const std::string& title, MessageBoxes::Icon icon,
            bool fixedPitch) {
  QMessageBox box(QtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  // Plain text, so that a message holding "<" or tags shows as written instead of being read as
  // rich text.
  box.setTextFormat(Qt::PlainText);
  // The text label is found by its Qt-internal object name; where no such child exists, the box
  // keeps its usual font.
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"); label && fixedPitch)
    label->setFont(FixedPitchFont(label->text()));
  ExecAboveKeptOnTop(box);
}

}  // namespace

void QtMessageBoxes::inform(const std::string& text, const std::string& title, Icon icon) {
  Inform(text, title, icon, false);
}

void QtMessageBoxes::informFixedPitch(const std::string& text, const std::string& title,
                                      Icon icon) {
  Inform(text, title, icon, true);
}

MessageBoxes::Answer QtMessageBoxes::ask(const std::string& text, const std::string& title,
                                         Buttons buttons, Icon icon,
                                         std::optional<Answer> defaultButton) {
  QMessageBox::StandardButtons standard = QMessageBox::Ok;
  switch (buttons) {
    case Buttons::Ok: standard = QMessageBox::Ok; break;
    case Buttons::YesNo: standard = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel:
      standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    case Buttons::OkCancel: standard = QMessageBox::Ok | QMessageBox::Cancel; break;
  }
  QMessageBox box(QtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                  standard, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  // Without a default, Qt picks the default button itself.
  if (defaultButton) box.setDefaultButton(QtButton(*defaultButton));
  switch (ExecAboveKeptOnTop(box)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Every other result, Ok included, becomes Answer::Ok.
    default: return Answer::Ok;
  }
}

}  // namespace bq
