/*
 * Downloads one URL from the update server into a replacement file, driven by Qt network signals
 * on the event loop. start checks the address and opens the FileReplacement, then connects the
 * reply's readyRead to onReadyRead and its finished to onFinished. onReadyRead appends each piece
 * and enforces the size cap; onFinished checks the status and length, then commits. Every failure,
 * including a refusal found in start, goes through crash, which drops the partial file, clears
 * running_ and emits failed with a code and its text from BindErrorText. The flags cancelled_ and
 * writeError_ are set during the transfer and read in onFinished to choose the code.
 */
#include "update/file_download.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <cstdint>
#include <utility>

#include "common/errors.h"
#include "common/file_replacement.h"
#include "update/update_server.h"

namespace bq {
namespace {

// How a failed reply reads as a download error code.
std::int32_t BindErrorCode(QNetworkReply::NetworkError error) {
  // Groups Qt's reply errors into the download codes; any error not named here, including every
  // server-side error, becomes kBindDownloadFailure.
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
      return kBindCannotConnect;
    case QNetworkReply::HostNotFoundError: return kBindResourceNotFound;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // the stall time-out; our own abort is cancelled_
    case QNetworkReply::ProxyTimeoutError:
      return kBindConnectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
      return kBindSecurityProblem;
    case QNetworkReply::TooManyRedirectsError: return kBindRedirectFailed;
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
      return kBindFileNotFound;
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return kBindAuthenticationFailure;
    case QNetworkReply::ProtocolUnknownError: return kBindUnknownProtocol;
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ContentOperationNotPermittedError:
      return kBindInvalidRequest;
    default: return kBindDownloadFailure;
  }
}

}  // namespace

// Finds the code by a linear search of a fixed table. The table holds unsigned values, so each is
// cast to int32 before comparing, making 0x800C0002u equal to kBindInvalidUrl. A code not in the
// table, such as kBindAborted (0x80004004), gets the fallback text.
QString BindErrorText(std::int32_t code) {
  static const std::pair<std::uint32_t, const char*> kTexts[] = {
      {0x800C0002u, "Invalid URL."},
      {0x800C0003u, "No Session."},
      {0x800C0004u, "Cannot Connect"},
      {0x800C0005u, "Resource Not Found."},
      {0x800C0006u, "File Not Found."},
      {0x800C0007u, "Data Not Available."},
      {0x800C0008u, "Download Failure."},
      {0x800C0009u, "Authentication Failure."},
      {0x800C000Au, "No Valid Media."},
      {0x800C000Bu, "Connection Timeout."},
      {0x800C000Cu, "Invalid Request."},
      {0x800C000Du, "Unknown Protocol."},
      {0x800C000Eu, "Security Problem."},
      {0x800C000Fu, "Cannot Load Data."},
      {0x800C0010u, "Cannot Instantiate Object."},
      {0x800C0011u, "Default Action."},
      {0x800C0013u, "QueryOption Unknown."},
      {0x800C0014u, "Redirect Failed."},
      {0x800C0015u, "Redirect To Dir."},
      {0x800C0016u, "Cannot Lock Request."},
      {0x800C0100u, "Code Download Declined."},
      {0x800C0200u, "Result Dispatched."},
      {0x800C0300u, "Cannot Replace SFP File."},
  };
  for (const auto& [known, text] : kTexts)
    if (std::int32_t(known) == code) return QString::fromLatin1(text);
  return QStringLiteral(
      "Unknown (check if the program is running with ''administrator'' privilege).");
}

FileDownload::FileDownload(QObject* parent) : QObject(parent) {}

// The reply is disconnected first so that the finished signal caused by abort never reaches
// onFinished on an object being destroyed; deleteLater leaves the reply's deletion to the event
// loop.
FileDownload::~FileDownload() {
  if (QNetworkReply* reply = activeBinding_) {
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
  }
}

bool FileDownload::start(const QString& url, const QString& target) {
  // A second start while one runs is refused without any event.
  if (running_) return false;
  running_ = true;
  cancelled_ = false;
  writeError_ = 0;
  const QUrl address(url.trimmed(), QUrl::StrictMode);
  std::int32_t refused = 0;
  if (!address.isValid() || address.isRelative())
    refused = kBindInvalidUrl;
  else if (address.scheme() != "http" && address.scheme() != "https")
    refused = kBindUnknownProtocol;  // never a local file or another scheme
  else if (address.host().isEmpty())
    refused = kBindInvalidUrl;
  else if (!OnUpdateServer(address))
    refused = kBindSecurityProblem;  // never from another host or over plain http
  // The target file is opened only after the address has passed; a ProgramError from
  // FileReplacement becomes kBindDownloadFailure.
  if (!refused) {
    try {
      file_ = std::make_unique<FileReplacement>(target.toStdString());
    } catch (const ProgramError&) {
      refused = kBindDownloadFailure;
    }
  }
  // Returns true: a refused start still counts as started, and running_ stays true until the
  // deferred crash clears it.
  if (refused) {
    // Reported from the event loop, as every other end of a transfer.
    QTimer::singleShot(0, this, [this, refused] { crash(refused, false); });
    return true;
  }
  // received_ is reset before any readyRead can arrive; the request's redirects wait for the
  // approval installed just below.
  activeBinding_ = manager_.get(UpdateServerRequest(address, kDownloadStallTimeoutMs));
  received_ = 0;
  // A redirect off the update server sets writeError_ before the reply is aborted, so onFinished
  // reports kBindRedirectFailed rather than a cancellation.
  FollowRedirectsOnUpdateServer(*activeBinding_, *this,
                                [this] { writeError_ = kBindRedirectFailed; });
  connect(activeBinding_, &QNetworkReply::readyRead, this, &FileDownload::onReadyRead);
  connect(activeBinding_, &QNetworkReply::finished, this, &FileDownload::onFinished);
  return true;
}

// Does nothing when no reply is active, including during the zero-delay wait of a refused start.
void FileDownload::abort() {
  if (!activeBinding_) return;
  // cancelled_ is set before the abort so that onFinished, reached from the aborted reply, reports
  // kBindAborted with wasCancelled true.
  cancelled_ = true;
  emit cancelled();
  activeBinding_->abort();  // its end arrives at once as a cancelled crash
}

// The writeError_ guard makes data arriving after a failed write, the size cap or a refused
// redirect be ignored until the reply finishes.
void FileDownload::onReadyRead() {
  QNetworkReply* reply = activeBinding_;
  if (!reply || writeError_) return;
  const QByteArray data = reply->readAll();
  if (data.isEmpty()) return;
  // toLongLong gives 0 when the server sent no Content-Length, so the total then neither limits
  // the transfer nor triggers progress.
  const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
  // Fails on the first of three conditions: the running count would pass kMaxInstallerBytes, the
  // announced length already does, or the write throws. For example, with 100 bytes short of the
  // cap already received, a 200-byte piece fails the transfer.
  if (received_ + data.size() > kMaxInstallerBytes || total > kMaxInstallerBytes ||
      !writeToFile(data)) {
    writeError_ = kBindDownloadFailure;
    reply->abort();
    return;
  }
  // Reported for every piece that arrives: the reply's own progress signal is rationed.
  received_ += data.size();
  if (total > 0) emit progressed(received_, total);
}

// onReadyRead runs first to drain bytes still buffered. activeBinding_ is then cleared so that
// abort and late signals see no transfer. The checks follow in a fixed order: user abort, write or
// redirect error, network error, HTTP status outside 200 to 299, then length.
void FileDownload::onFinished() {
  QNetworkReply* reply = activeBinding_;
  if (!reply) return;
  onReadyRead();
  activeBinding_ = nullptr;
  reply->deleteLater();
  if (cancelled_) return crash(kBindAborted, true);
  if (writeError_) return crash(writeError_, false);
  if (reply->error() != QNetworkReply::NoError) return crash(BindErrorCode(reply->error()), false);
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status < 200 || status > 299) return crash(kBindDownloadFailure, false);
  // Only a whole body counts: none (a 204, an empty reply) or fewer bytes than announced is a
  // failed download.
  const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
  // The test is not-equal, so more bytes than announced fail as well; without a Content-Length,
  // any non-zero count passes.
  if (received_ == 0 || (announced.isValid() && announced.toLongLong() != received_))
    return crash(kBindDownloadFailure, false);
  try {
    // A commit that throws is reported like any other failure, and crash then drops the written
    // data.
    file_->commit();
  } catch (const ProgramError&) {
    return crash(kBindDownloadFailure, false);
  }
  // running_ is cleared before finished, so a handler may start the next transfer from the signal.
  file_.reset();
  running_ = false;
  emit finished();
}

bool FileDownload::writeToFile(const QByteArray& data) {
  try {
    file_->write(std::string_view(data.constData(), std::size_t(data.size())));
    return true;
  } catch (const ProgramError&) {
    return false;
  }
}

// Clearing running_ before failed lets a handler call start again at once. activeBinding_ is left
// alone because onFinished has already cleared it, and a refused start never set it.
void FileDownload::crash(std::int32_t code, bool cancelled) {
  file_.reset();  // drops what was written
  running_ = false;
  emit failed(code, BindErrorText(code), cancelled);
}

}  // namespace bq
