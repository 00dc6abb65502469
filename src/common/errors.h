#pragma once
// The failure convention: a trapped error becomes one message box,
// "Error N (description) in procedure P of Module M" (or "of Form F").
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bq {

// The usual error numbers.
enum ErrorNumber : int {
  kErrInvalidCall = 5,
  kErrOverflow = 6,
  kErrSubscript = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrFileNotFound = 53,
  kErrPastEndOfFile = 62,
  kErrPathFileAccess = 75,
  kErrInvalidPropertyValue = 380,
};

// An error with its number (overflow, subscript, type mismatch, missing file ...), raised where
// a check finds bad input or arithmetic that cannot go on; handlers report it by its number.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }
  std::string description() const { return what(); }

 private:
  int number_;
};

// Standard description of an error number ("Overflow", "Type mismatch", ...).
std::string ErrorDescription(int number);

enum class Owner { Module, Form };

std::string FormatErrorMessage(int number, const std::string& description,
                               const std::string& procedure, Owner owner,
                               const std::string& ownerName);

// Message boxes go through this interface so tests can collect them and answer questions.
// Each box carries its icon; a question may name its default button (the first otherwise).
class MessageBoxes {
 public:
  enum class Answer { Ok, Yes, No, Cancel };
  enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
  enum class Icon { None, Question, Information, Exclamation, Stop };
  virtual ~MessageBoxes() = default;
  virtual void inform(const std::string& text, const std::string& title,
                      Icon icon = Icon::None) = 0;
  virtual Answer ask(const std::string& text, const std::string& title, Buttons buttons,
                     Icon icon = Icon::Question,
                     std::optional<Answer> defaultButton = std::nullopt) = 0;
  // A box whose lines are aligned by their blanks, in a fixed-pitch font.
  virtual void informFixedPitch(const std::string& text, const std::string& title, Icon icon) {
    inform(text, title, icon);
  }
};

// The program's message boxes; until the GUI installs its own, messages go to stderr and
// questions are answered with the first button.
MessageBoxes& messageBoxes();
// Installs a replacement and returns the previous one (nullptr restores the default).
std::shared_ptr<MessageBoxes> setMessageBoxes(std::shared_ptr<MessageBoxes> boxes);

inline constexpr const char* kProgramName = "Brell Quarnet";
// The program title, which a few messages carry instead of the name.
inline constexpr const char* kProgramTitle = "BrellQuarnet";

// Shows the convention's message for an error trapped in `procedure`, titled `title`.
void ReportError(int number, const std::string& description, const std::string& procedure,
                 Owner owner, const std::string& ownerName,
                 const std::string& title = kProgramName);
void ReportError(const ProgramError& error, const std::string& procedure, Owner owner,
                 const std::string& ownerName, const std::string& title = kProgramName);

// While an instance lives, ReportError on the thread that made it keeps its messages here
// instead of showing them, so that work done on a helper thread never opens a message box;
// the user-interface thread shows them afterwards with ShowHeldReports. Instances nest.
class HeldErrorReports {
 public:
  HeldErrorReports();
  ~HeldErrorReports();
  HeldErrorReports(const HeldErrorReports&) = delete;
  HeldErrorReports& operator=(const HeldErrorReports&) = delete;
  // The messages held since construction or the last take, oldest first; clears them.
  std::vector<std::string> take();
  void keep(std::string message) { messages_.push_back(std::move(message)); }

 private:
  std::vector<std::string> messages_;
  HeldErrorReports* previous_;
};

// Shows messages held by a HeldErrorReports, in order, as ReportError shows its own.
void ShowHeldReports(const std::vector<std::string>& messages);

}  // namespace bq
