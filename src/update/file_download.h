#pragma once
// FileDownload: the download of a URL to a file, one transfer at a time, with its progress, its end
// and its failure as events. The transfer runs on the event loop: starting it returns at
// once, and finished or failed tells how it ended.
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QNetworkReply;

namespace bq {

class FileReplacement;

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

// The largest installer taken: 512 MB.
inline constexpr qint64 kMaxInstallerBytes = qint64(512) * 1024 * 1024;

class FileDownload : public QObject {
  Q_OBJECT
 public:
  explicit FileDownload(QObject* parent = nullptr);
  ~FileDownload() override;

  // Starts downloading `url`, an address on the update server (OnUpdateServer; every redirect
  // must stay there too), into the file `target`, which is written only when the whole
  // transfer has succeeded: a successful reply with a body of at most kMaxInstallerBytes and,
  // where the server announced a length, exactly that many bytes. A failed or aborted
  // transfer leaves no file, and an older file of that name as it was. Returns false and
  // starts nothing when a transfer already runs on this object; otherwise true, and the
  // events follow: any progressed, then finished or failed.
  bool start(const QString& url, const QString& target);
  // Aborts the running transfer: cancelled, then failed with wasCancelled set.
  void abort();
  bool running() const { return running_; }

 signals:
  void finished();
  void failed(qint32 code, const QString& description, bool wasCancelled);
  void cancelled();
  // Bytes so far and the total (the announced length), for each piece that arrives while
  // the total is known (above 0).
  void progressed(qint64 bytesIn, qint64 totalBytes);

 private:
  // Writes what has arrived to the file and reports the progress.
  void onReadyRead();
  // Appends `data` to the file; false when it cannot be written.
  bool writeToFile(const QByteArray& data);
  // The transfer's end: keeps the file and raises finished, or raises failed.
  void onFinished();
  // Ends the transfer (the object is free again before the event) and raises failed.
  void crash(std::int32_t code, bool cancelled);

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> activeBinding_;
  std::unique_ptr<FileReplacement> file_;
  bool running_ = false;
  bool cancelled_ = false;
  std::int32_t writeError_ = 0;  // set when the file could not be written or is too long
  qint64 received_ = 0;          // bytes written so far
};

}  // namespace bq
