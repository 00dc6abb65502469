/*
 * Keeps one replaceable message-box sink for the whole program, printing to stderr until another
 * is installed, and routes ReportError through a per-thread chain of HeldErrorReports. A report is
 * formatted once, then kept by the innermost holder on the reporting thread if there is one, and
 * otherwise shown at once.
 */
#include "common/errors.h"

#include <iostream>
#include <utility>

namespace bq {
namespace {

class StderrMessageBoxes : public MessageBoxes {
 public:
  void inform(const std::string& text, const std::string& title, Icon) override {
    std::cerr << title << ": " << text << '\n';
  }
  Answer ask(const std::string& text, const std::string& title, Buttons buttons, Icon,
             std::optional<Answer>) override {
    inform(text, title, Icon::None);
    // Answers with the first button of the set and ignores any default: Ok for Ok and OkCancel,
    // Yes for the yes/no sets.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
  }
};

std::shared_ptr<MessageBoxes>& current() {
  // The static is made on first use and handed out by reference, so setMessageBoxes can replace
  // what it holds.
  static std::shared_ptr<MessageBoxes> boxes = std::make_shared<StderrMessageBoxes>();
  return boxes;
}

// The innermost live holder on this thread; each holder links to the one it hides, so they form a
// stack.
thread_local HeldErrorReports* heldReports = nullptr;

}  // namespace

std::string ErrorDescription(int number) {
  switch (number) {
    case kErrInvalidCall: return "Invalid procedure call or argument";
    case kErrOverflow: return "Overflow";
    case kErrSubscript: return "Subscript out of range";
    case kErrDivisionByZero: return "Division by zero";
    case kErrTypeMismatch: return "Type mismatch";
    case kErrFileNotFound: return "File not found";
    case kErrPastEndOfFile: return "Input past end of file";
    case kErrPathFileAccess: return "Path/File access error";
    case kErrInvalidPropertyValue: return "Invalid property value";
    default: return "Application-defined or object-defined error";
  }
}

std::string FormatErrorMessage(int number, const std::string& description,
                               const std::string& procedure, Owner owner,
                               const std::string& ownerName) {
  // For 13, "Type mismatch", procedure P, Owner::Module and owner M, this gives "Error 13 (Type
  // mismatch) in procedure P of Module M".
  return "Error " + std::to_string(number) + " (" + description + ") in procedure " +
         procedure + (owner == Owner::Module ? " of Module " : " of Form ") + ownerName;
}

MessageBoxes& messageBoxes() { return *current(); }

std::shared_ptr<MessageBoxes> setMessageBoxes(std::shared_ptr<MessageBoxes> boxes) {
  auto previous = current();
  current() = boxes ? std::move(boxes) : std::make_shared<StderrMessageBoxes>();
  return previous;
}

void ReportError(int number, const std::string& description, const std::string& procedure,
                 Owner owner, const std::string& ownerName, const std::string& title) {
  std::string message = FormatErrorMessage(number, description, procedure, owner, ownerName);
  if (heldReports != nullptr)
    heldReports->keep(std::move(message));
  else
    messageBoxes().inform(message, title);
}

void ReportError(const ProgramError& error, const std::string& procedure, Owner owner,
                 const std::string& ownerName, const std::string& title) {
  ReportError(error.number(), error.description(), procedure, owner, ownerName, title);
}

HeldErrorReports::HeldErrorReports() : previous_(heldReports) { heldReports = this; }

// Each holder restores the pointer it found, so holders must be destroyed in reverse order of
// construction.
HeldErrorReports::~HeldErrorReports() { heldReports = previous_; }

std::vector<std::string> HeldErrorReports::take() { return std::exchange(messages_, {}); }

void ShowHeldReports(const std::vector<std::string>& messages) {
  // Held messages carry no title, so each one is shown under the program name.
  for (const std::string& message : messages) messageBoxes().inform(message, kProgramName);
}

}  // namespace bq
