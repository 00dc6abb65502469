/*
 * Derives update-server addresses from the stored setting and keeps every request on that server.
 * The stored value is parsed into a bare scheme-and-host URL, accepted only as https or as http to
 * a loopback host. OnUpdateServer compares other addresses with it by host name. The request and
 * redirect helpers use that check to let each redirect through or to abort the reply.
 */
#include "update/update_server.h"

#include <QHostAddress>
#include <QNetworkReply>

#include "platform/settings_store.h"

namespace bq {

namespace {

QString StoredServer() {
  return QString::fromStdString(
             GetSetting(kProjectSettings, kUpdateServerSection, kUpdateServerValue))
      .trimmed();
}

// The stored server as an address, whatever its scheme; invalid when it is not a plain
// host address.
QUrl StoredServerUrl() {
  QString server = StoredServer();
  if (server.isEmpty()) return {};
  if (!server.contains("://")) server = "https://" + server;
  QUrl url(server, QUrl::StrictMode);
  const bool plain = url.isValid() && !url.host().isEmpty() &&
                     (url.path().isEmpty() || url.path() == "/") && !url.hasQuery() &&
                     !url.hasFragment() && url.userInfo().isEmpty();
  return plain ? url : QUrl();
}

bool IsLoopback(const QUrl& url) {
  const QString host = url.host();
  return host == "localhost" || QHostAddress(host).isLoopback();
}

bool SafeScheme(const QUrl& url) {
  return url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url));
}

}  // namespace

QUrl UpdateServerUrl(const char* path) {
  QUrl url = StoredServerUrl();
  if (!url.isValid() || !SafeScheme(url)) return {};
  url.setPath(QString::fromLatin1(path));
  return url;
}

QString PlainHttpServerRefusal() {
  const QUrl url = StoredServerUrl();
  // Empty means no refusal: an unusable value, an https address, or http on the loopback address.
  if (!url.isValid() || url.scheme() != "http" || IsLoopback(url)) return {};
  return "The update server " + StoredServer() +
         " is not an https address, so no update was looked for.\r\n"
         "Set \"Update server\" to the https address of the server.";
}

bool OnUpdateServer(const QUrl& url) {
  const QUrl server = UpdateServerUrl(LatestVersionNumberFile);
  // Only host names are compared, case-insensitively; the port is not compared, so another port on
  // the same host passes.
  return server.isValid() && url.isValid() && SafeScheme(url) &&
         url.host().compare(server.host(), Qt::CaseInsensitive) == 0;
}

QNetworkRequest UpdateServerRequest(const QUrl& url, int timeoutMs) {
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  return request;
}

void FollowRedirectsOnUpdateServer(QNetworkReply& reply, const QObject& context,
                                   std::function<void()> refused) {
  QObject::connect(&reply, &QNetworkReply::redirected, &context,
                   [&reply, refused = std::move(refused)](const QUrl& to) {
                     // Emitting redirectAllowed is what lets a request under
                     // UserVerifiedRedirectPolicy go on; without it the redirect is not followed.
                     if (OnUpdateServer(to)) {
                       emit reply.redirectAllowed();
                     } else {
                       if (refused) refused();
                       reply.abort();
                     }
                   });
}

}  // namespace bq
