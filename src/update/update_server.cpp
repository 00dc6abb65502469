#include "update/update_server.h"

#include "platform/settings_store.h"

namespace bq {

QUrl UpdateServerUrl(const char* path) {
  QString server = QString::fromStdString(
                       GetSetting(kProjectSettings, kUpdateServerSection, kUpdateServerValue))
                       .trimmed();
  if (server.isEmpty()) return {};
  if (!server.contains("://")) server = "https://" + server;
  QUrl url(server, QUrl::StrictMode);
  const bool plain = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == "http" || url.scheme() == "https") &&
                     (url.path().isEmpty() || url.path() == "/") && !url.hasQuery() &&
                     !url.hasFragment() && url.userInfo().isEmpty();
  if (!plain) return {};
  url.setPath(QString::fromLatin1(path));
  return url;
}

}  // namespace bq
