/*
 * While alive, takes over file URLs from QDesktopServices and records each one instead of opening
 * it.
 */
#include "opened_urls.h"

#include <QDesktopServices>

namespace bq::test {

OpenedUrls::OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }

OpenedUrls::~OpenedUrls() { QDesktopServices::unsetUrlHandler("file"); }

void OpenedUrls::open(const QUrl& url) { urls.push_back(url); }

}  // namespace bq::test
