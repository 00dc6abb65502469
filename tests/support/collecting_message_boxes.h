#pragma once
// Test stand-in for the message boxes: keeps every text and answers questions from a queue.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"

namespace bq::test {

class CollectingMessageBoxes : public MessageBoxes {
 public:
  std::vector<std::string> texts;
  // The icon and default button each text was last shown with (nothing: the first button).
  std::map<std::string, Icon> iconOf;
  std::map<std::string, std::string> titleOf;
  std::map<std::string, std::optional<Answer>> defaultButtonOf;
  std::deque<Answer> answers;  // next answers to questions; Yes/Ok when empty
  std::function<void(const std::string& text)> whileShown;  // runs while a box is up

  void inform(const std::string& text, const std::string& title, Icon icon) override {
    texts.push_back(text);
    titleOf[text] = title;
    iconOf[text] = icon;
    defaultButtonOf[text] = std::nullopt;
    if (whileShown) whileShown(text);
  }
  Answer ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
             std::optional<Answer> defaultButton) override {
    texts.push_back(text);
    titleOf[text] = title;
    iconOf[text] = icon;
    defaultButtonOf[text] = defaultButton;
    if (whileShown) whileShown(text);
    if (!answers.empty()) {
      const Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
  }
};

// Installs a collector for the life of a test and restores the previous boxes after it.
class ScopedMessageCollector {
 public:
  ScopedMessageCollector()
      : boxes_(std::make_shared<CollectingMessageBoxes>()), previous_(setMessageBoxes(boxes_)) {}
  ~ScopedMessageCollector() { setMessageBoxes(previous_); }
  CollectingMessageBoxes& operator*() { return *boxes_; }
  CollectingMessageBoxes* operator->() { return boxes_.get(); }

 private:
  std::shared_ptr<CollectingMessageBoxes> boxes_;
  std::shared_ptr<MessageBoxes> previous_;
};

}  // namespace bq::test
