#pragma once
// Modal dialogs (message boxes, questions, file and print dialogs) that no window of the
// program kept on top can hide.
class QDialog;

namespace bq {

// Runs `dialog` modally and returns its result, above the windows kept on top
// (LiftAboveKeptOnTop); once shown it is raised and made the active window, so that it has the
// keyboard.
int ExecAboveKeptOnTop(QDialog& dialog);

}  // namespace bq
