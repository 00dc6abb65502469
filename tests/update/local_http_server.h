#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the update tests: answers GET requests from a table
// of paths, one request per connection, and keeps the paths it was asked for. It serves only
// while the test runs its event loop and stops with the object.
#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <memory>
#include <vector>

namespace bq::test {

class LocalHttpServer {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    // Sends the head and the first half of the body, then holds the connection open.
    bool stall = false;
    QByteArray location{};       // a "Location" header (with a 3xx status: a redirect)
    qint64 announcedLength = -1;  // the "Content-Length" sent, when not the body's own
  };

  LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
  }
  ~LocalHttpServer() {
    for (const QPointer<QTcpSocket>& socket : sockets_)
      if (socket) socket->abort();
  }

  void serve(const QByteArray& path, Answer answer) { answers_[path] = std::move(answer); }
  void serve(const QByteArray& path, const QByteArray& body) { serve(path, Answer{200, body}); }
  // "http://127.0.0.1:port"
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  const QStringList& requests() const { return requests_; }

 private:
  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      sockets_.push_back(socket);
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n")) return;
        const QByteArray path = request->split(' ').value(1);
        request->clear();
        requests_.push_back(QString::fromLatin1(path));
        answer(*socket, path);
      });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  void answer(QTcpSocket& socket, const QByteArray& path) {
    const auto found = answers_.find(path);
    const Answer answer = found == answers_.end() ? Answer{404, "Not found"} : found->second;
    const QByteArray reason = answer.status == 200 ? "OK" : "Error";
    const qint64 length =
        answer.announcedLength >= 0 ? answer.announcedLength : answer.body.size();
    const QByteArray location =
        answer.location.isEmpty() ? QByteArray() : "Location: " + answer.location + "\r\n";
    socket.write("HTTP/1.1 " + QByteArray::number(answer.status) + " " + reason +
                 "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                 QByteArray::number(length) + "\r\n" + location + "Connection: close\r\n\r\n");
    if (answer.stall) {
      socket.write(answer.body.left(answer.body.size() / 2));
      return;
    }
    socket.write(answer.body);
    socket.disconnectFromHost();
  }

  QTcpServer server_;
  std::map<QByteArray, Answer> answers_;
  QStringList requests_;
  std::vector<QPointer<QTcpSocket>> sockets_;
};

// An address on 127.0.0.1 where nothing listens.
inline QString ClosedLocalAddress() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

}  // namespace bq::test
