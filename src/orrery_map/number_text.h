#pragma once
// Numbers as the orrery and map boxes show them.
#include <string>

namespace bq {

// A number in plain decimal form with up to 15 significant digits, no leading blank, "."
// as decimal mark: "35.21667", "40", "-0.5".
std::string FifteenDigitText(double value);

}  // namespace bq
