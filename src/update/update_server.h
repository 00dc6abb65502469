#pragma once
// The update server: where it is (a value of the settings store, so that it can be moved
// without a new program) and the two texts it publishes.
#include <QUrl>

namespace bq {

// The latest version as "major.minor.revision".
inline constexpr const char* LatestVersionNumberFile = "/BrellLatestVersionNum.txt";
// The installer's address.
inline constexpr const char* LatestVersionPathFile = "/BrellLatestVersionPath.txt";

// The store value naming the server: "Update server" in section "Config" of the project
// key. It holds "https://host" or "http://host", optionally with ":port"; a bare host name
// means HTTPS. The program has no built-in server: an empty value means no update check.
inline constexpr const char* kUpdateServerSection = "Config";
inline constexpr const char* kUpdateServerValue = "Update server";

// Time-outs: a text that has not arrived within this time fails; a download that receives
// nothing for this long fails.
inline constexpr int kTextFetchTimeoutMs = 10000;
inline constexpr int kDownloadStallTimeoutMs = 30000;

// The address of `path` (one of the two above) on the stored server; an invalid QUrl when the
// store names no server or names it in another form (a path, a query, user details or a
// scheme other than http and https).
QUrl UpdateServerUrl(const char* path);

}  // namespace bq
