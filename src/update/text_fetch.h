#pragma once
// The update window's transfer of a short text from the update server (InetUpdate). The
// fetch runs on the event loop; its end comes as one signal.
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

namespace bq {

// The server's texts are a few bytes; a longer answer is not one of them.
inline constexpr qint64 kMaxServerTextBytes = 4096;

class TextFetch : public QObject {
  Q_OBJECT
 public:
  explicit TextFetch(QObject* parent = nullptr);
  ~TextFetch() override;

  // Starts fetching `url` (http or https only), dropping a fetch still running.
  void start(const QUrl& url);
  // Drops the running fetch without a signal.
  void abort();

 signals:
  // The whole text, read as UTF-8, when `ok`. Not ok: the address is not http(s), the server
  // cannot be reached, answers with an error status, sends more than kMaxServerTextBytes, or
  // has not answered within kTextFetchTimeoutMs. Always comes after start() has returned.
  void fetched(bool ok, const QString& text);

 private:
  // The reply's end: raises fetched with the text or the failure.
  void finish();

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  bool tooLong_ = false;
};

}  // namespace bq
