/*
 * Holds the desktop services that scripts use in function-local static slots: the file dialogs,
 * the comment voice and the window hooks. The voice defaults to SpeechVoice, which creates a
 * QTextToSpeech on its first line, picks the first voice listed and reports each spoken line
 * through one connection, replaced on each call. The setters return the previous service so that
 * tests can install their own and then put the previous one back.
 */
#include "scripts/script_services.h"

#include <QTextToSpeech>
#include <QVoice>

#include "common/errors.h"
#include "platform/file_dialogs.h"

namespace bq {
namespace {

class SpeechVoice : public CommentVoice {
 public:
  void speak(const std::string& text, std::function<void(bool said)> done) override {
    // The engine is created lazily, so a line spoken after release builds a new one.
    if (!speech_) {
      speech_ = std::make_unique<QTextToSpeech>();
      const QList<QVoice> voices = speech_->availableVoices();
      if (!voices.isEmpty()) speech_->setVoice(voices.first());
    }
    // An engine in its Error state or one without voices raises ProgramError with kErrInvalidCall
    // instead of speaking.
    if (speech_->state() == QTextToSpeech::Error || speech_->availableVoices().isEmpty())
      throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
    // Only the newest line's callback stays connected, so an earlier `done` is never called for
    // this line.
    QObject::disconnect(said_);
    said_ = QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                             [this, done](QTextToSpeech::State state) {
                               // Intermediate states such as Speaking are ignored; `done` runs
                               // once, with true on Ready and false on Error.
                               if (state != QTextToSpeech::Ready && state != QTextToSpeech::Error)
                                 return;
                               QObject::disconnect(said_);
                               done(state == QTextToSpeech::Ready);
                             });
    speech_->say(QString::fromStdString(text));
  }
  void release() override {
    QObject::disconnect(said_);
    // Released from the engine's own state signal as well: deleted once that signal is over.
    if (speech_) speech_.release()->deleteLater();
  }

 private:
  std::unique_ptr<QTextToSpeech> speech_;
  QMetaObject::Connection said_;
};

FileDialogsSlot& DialogsSlot() {
  static FileDialogsSlot slot;
  return slot;
}

std::shared_ptr<CommentVoice>& VoiceSlot() {
  static std::shared_ptr<CommentVoice> slot = std::make_shared<SpeechVoice>();
  return slot;
}

}  // namespace

ScriptFileDialogs& scriptFileDialogs() { return DialogsSlot().get(); }

ScriptWindowServices& scriptWindowServices() {
  static ScriptWindowServices services;
  return services;
}

bool RefusedDuringSearch(bool playing) {
  const auto& running = scriptWindowServices().searchRunning;
  // An unset hook counts as no search running.
  if (!running || !running()) return false;
  messageBoxes().inform(playing ? "A script can't be played while a search runs! Stop the "
                                  "search first."
                                : "A script can't be recorded while a search runs! Stop the "
                                  "search first.",
                        "BrellQuarnet Scripts", MessageBoxes::Icon::Exclamation);
  return true;
}

std::shared_ptr<ScriptFileDialogs> setScriptFileDialogs(
    std::shared_ptr<ScriptFileDialogs> dialogs) {
  return DialogsSlot().replace(std::move(dialogs));
}

CommentVoice& commentVoice() { return *VoiceSlot(); }

std::shared_ptr<CommentVoice> setCommentVoice(std::shared_ptr<CommentVoice> voice) {
  auto previous = VoiceSlot();
  // A null voice installs a new SpeechVoice rather than restoring an earlier instance; the one
  // replaced is still returned.
  VoiceSlot() = voice ? std::move(voice) : std::make_shared<SpeechVoice>();
  return previous;
}

}  // namespace bq
