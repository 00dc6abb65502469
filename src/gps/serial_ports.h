#pragma once
// The serial ports of this computer as the GPS port scan numbers them.
#include <string>
#include <vector>

namespace bq {

// The scan tries the ports numbered 15 down to 1. Here the numbers go to the serial ports the
// system reports, by their device paths ("/dev/ttyS0", "/dev/ttyUSB0"): built-in ports first
// and USB ones after them, each kind in natural name order, so that a plugged-in receiver
// gets a high number and is tried first, as a USB receiver's port number is above the
// built-in ones elsewhere. Element 0 is port 1; at most the last 15 ports are kept.
std::vector<std::string> SystemSerialPorts();

}  // namespace bq
