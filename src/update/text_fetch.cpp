/*
 * Fetches a short text from the update server, one reply at a time. The reply is aborted when it
 * grows past kMaxServerTextBytes, and the end is reported through fetched.
 */
#include "update/text_fetch.h"

#include <QNetworkReply>
#include <QTimer>

#include "update/update_server.h"

namespace bq {

TextFetch::TextFetch(QObject* parent) : QObject(parent) {}

TextFetch::~TextFetch() { abort(); }

void TextFetch::start(const QUrl& url) {
  abort();
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
    QTimer::singleShot(0, this, [this] { emit fetched(false, {}); });
    return;
  }
  // tooLong_ is reset only for a real request; a refused address never reads it.
  tooLong_ = false;
  // Only the update server answers: a redirect elsewhere fails the fetch.
  reply_ = manager_.get(UpdateServerRequest(url, kTextFetchTimeoutMs));
  FollowRedirectsOnUpdateServer(*reply_, *this);
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
    // downloadProgress gives the bytes received so far, so aborting here stops an oversized body
    // early, and finish then sees tooLong_ and reports failure.
    if (received > kMaxServerTextBytes && reply_) {
      tooLong_ = true;
      reply_->abort();
    }
  });
  connect(reply_, &QNetworkReply::finished, this, &TextFetch::finish);
}

void TextFetch::abort() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;  // its finished signal is no answer any more
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}

void TextFetch::finish() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  reply_ = nullptr;
  reply->deleteLater();
  const bool ok = reply->error() == QNetworkReply::NoError && !tooLong_ &&
                  reply->bytesAvailable() <= kMaxServerTextBytes;
  emit fetched(ok, ok ? QString::fromUtf8(reply->readAll()) : QString());
}

}  // namespace bq
