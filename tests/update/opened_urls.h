#pragma once
// Stands in for the desktop while a test runs: every local file or folder the program asks
// the desktop to open is kept here and nothing is opened.
#include <QObject>
#include <QUrl>
#include <vector>

namespace bq::test {

class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  OpenedUrls();
  ~OpenedUrls() override;
  std::vector<QUrl> urls;

 public slots:
  void open(const QUrl& url);
};

}  // namespace bq::test
