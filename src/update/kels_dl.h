#pragma once
// KelsDL: the download of a URL to a file, one transfer at a time, with its progress, its end
// and its failure as events. The transfer runs on the event loop: starting it returns at
// once, and KelDLDone or KelDLCrash tells how it ended.
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QNetworkReply;
class QSaveFile;

namespace bq {

// The download error codes and their texts.
inline constexpr std::int32_t kBindInvalidUrl = std::int32_t(0x800C0002u);
inline constexpr std::int32_t kBindCannotConnect = std::int32_t(0x800C0004u);
inline constexpr std::int32_t kBindResourceNotFound = std::int32_t(0x800C0005u);
inline constexpr std::int32_t kBindFileNotFound = std::int32_t(0x800C0006u);
inline constexpr std::int32_t kBindDownloadFailure = std::int32_t(0x800C0008u);
inline constexpr std::int32_t kBindAuthenticationFailure = std::int32_t(0x800C0009u);
inline constexpr std::int32_t kBindConnectionTimeout = std::int32_t(0x800C000Bu);
inline constexpr std::int32_t kBindInvalidRequest = std::int32_t(0x800C000Cu);
inline constexpr std::int32_t kBindUnknownProtocol = std::int32_t(0x800C000Du);
inline constexpr std::int32_t kBindSecurityProblem = std::int32_t(0x800C000Eu);
inline constexpr std::int32_t kBindRedirectFailed = std::int32_t(0x800C0014u);
inline constexpr std::int32_t kBindAborted = std::int32_t(0x80004004u);  // E_ABORT

// The text of a download error code ("Invalid URL.", ... ); codes without a text of their own
// give the "Unknown (...)" text.
QString BindErrorText(std::int32_t code);

class KelsDL : public QObject {
  Q_OBJECT
 public:
  explicit KelsDL(QObject* parent = nullptr);
  ~KelsDL() override;

  // Starts downloading `File2DownLoad` (an http or https address) into the file
  // `File2Save`, which is written only when the whole transfer has succeeded (a failed or
  // aborted transfer leaves no file, and an older file of that name as it was). Returns false
  // and starts nothing when a transfer already runs on this object; otherwise true, and the
  // events follow: KelDLStart, any KelDLProg, then KelDLDone or KelDLCrash.
  bool StartTheStinkinDownLoad(const QString& File2DownLoad, const QString& File2Save);
  // Aborts the running transfer: KelDLCancelled, then KelDLCrash with Cancelled set.
  void KillKel();
  bool running() const { return running_; }

 signals:
  void KelDLStart();
  void KelDLDone();
  void KelDLCrash(qint32 KelErrNum, const QString& KelErrDescr, bool Cancelled);
  void KelDLCancelled();
  // Bytes so far and the total (the announced length), for each piece that arrives while
  // the total is known (above 0).
  void KelDLProg(qint64 KelBytesIn, qint64 KelTotalBytes);

 private:
  // Writes what has arrived to the file and reports the progress.
  void onReadyRead();
  // The transfer's end: keeps the file and raises KelDLDone, or raises KelDLCrash.
  void onFinished();
  // Ends the transfer (the object is free again before the event) and raises KelDLCrash.
  void crash(std::int32_t code, bool cancelled);

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> activeBinding_;
  std::unique_ptr<QSaveFile> file_;
  bool running_ = false;
  bool cancelled_ = false;
  std::int32_t writeError_ = 0;  // set when the file could not be written
  qint64 received_ = 0;          // bytes written so far
};

}  // namespace bq
