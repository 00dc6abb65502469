#pragma once
// The update server: where it is (a value of the settings store, so that it can be moved
// without a new program) and the two texts it publishes.
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkReply;
class QObject;

namespace bq {

// The latest version as "major.minor.revision".
inline constexpr const char* LatestVersionNumberFile = "/BrellLatestVersionNum.txt";
// The installer's address.
inline constexpr const char* LatestVersionPathFile = "/BrellLatestVersionPath.txt";

// The store value naming the server: "Update server" in section "Config" of the project
// key. It holds "https://host", optionally with ":port"; a bare host name means HTTPS. A
// downloaded installer is handed to the user, so the server must be reached over HTTPS: an
// "http://" address is refused, except on this computer's own loopback address (127.0.0.1,
// ::1, localhost), where nothing travels over a network. The program has no built-in
// server: an empty value means no update check.
inline constexpr const char* kUpdateServerSection = "Config";
inline constexpr const char* kUpdateServerValue = "Update server";

// Time-outs: a text that has not arrived within this time fails; a download that receives
// nothing for this long fails.
inline constexpr int kTextFetchTimeoutMs = 10000;
inline constexpr int kDownloadStallTimeoutMs = 30000;

// The address of `path` (one of the two above) on the stored server; an invalid QUrl when the
// store names no server or names it in another form (a path, a query, user details, a scheme
// other than https, or http away from the loopback address).
QUrl UpdateServerUrl(const char* path);

// The message for a stored server that is refused because it is a plain "http://" address;
// empty for any other value.
QString PlainHttpServerRefusal();

// Whether `url` may be fetched from the stored server: https (or http on the loopback
// address) and the same host name as the server. Used for the installer's address and for
// every redirect on the way to it.
bool OnUpdateServer(const QUrl& url);

// A request for `url` that fails after `timeoutMs` and whose redirects wait for
// FollowRedirectsOnUpdateServer to allow them.
QNetworkRequest UpdateServerRequest(const QUrl& url, int timeoutMs);
// Lets `reply` (of an UpdateServerRequest) follow each redirect that stays on the update server
// (OnUpdateServer); at any other, `refused` (when given) runs and the reply is aborted.
void FollowRedirectsOnUpdateServer(QNetworkReply& reply, const QObject& context,
                                   std::function<void()> refused = {});

}  // namespace bq
