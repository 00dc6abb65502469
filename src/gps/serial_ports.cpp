/*
 * Lists the system's serial ports: those without a vendor identifier first, then those with one,
 * each group by name with embedded numbers compared by value. Only the last 15 device paths are
 * kept.
 */
#include "gps/serial_ports.h"

#include <QCollator>
#include <QSerialPortInfo>
#include <algorithm>

namespace bq {

std::vector<std::string> SystemSerialPorts() {
  QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
  QCollator natural;
  // Numeric mode puts "ttyS2" before "ttyS10".
  natural.setNumericMode(true);
  std::stable_sort(ports.begin(), ports.end(),
                   [&](const QSerialPortInfo& a, const QSerialPortInfo& b) {
                     if (a.hasVendorIdentifier() != b.hasVendorIdentifier())
                       return !a.hasVendorIdentifier();
                     return natural.compare(a.portName(), b.portName()) < 0;
                   });
  constexpr qsizetype kMaxPorts = 15;
  std::vector<std::string> paths;
  // With 20 ports, i starts at 5, so the first five after sorting are dropped.
  for (qsizetype i = std::max<qsizetype>(0, ports.size() - kMaxPorts); i < ports.size(); ++i)
    paths.push_back(ports[i].systemLocation().toStdString());
  return paths;
}

}  // namespace bq
