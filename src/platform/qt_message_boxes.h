#pragma once
// Message boxes on QMessageBox, parented to the active window and above the windows kept on top.
#include "common/errors.h"

namespace bq {
class QtMessageBoxes : public MessageBoxes {
 public:
  void inform(const std::string& text, const std::string& title, Icon icon) override;
  void informFixedPitch(const std::string& text, const std::string& title, Icon icon) override;
  Answer ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
             std::optional<Answer> defaultButton) override;
};
}  // namespace bq
