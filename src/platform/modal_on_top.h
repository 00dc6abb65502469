#pragma once
// Modal dialogs (message boxes, questions, file and print dialogs) that no window of the
// program kept on top can hide.
class QDialog;

namespace bq {

// Runs `dialog` modally and returns its result. While any shown window of the program is kept
// on top, the dialog is kept on top too; once shown it is raised and made the active window,
// so that it has the keyboard.
int ExecAboveKeptOnTop(QDialog& dialog);

}  // namespace bq
