#pragma once
// Numbers as the search window shows them and the search files hold them: "." as decimal
// mark, at most 15 significant digits for a double, trailing zeros dropped, so that
// 3 × 0.0001 reads "0.0003" and not its binary neighbour's 17 digits. A single takes 7
// digits, or as many more (up to 9) as it needs to read back as the same single.
#include <string>

namespace bq {

// "5", "0.0003", "-35.21667", "1e-05".
std::string NumberText(double value);
// The single-precision form: "2", "5.75", "-3.5", "5.7444444".
std::string SingleText(float value);
// The signed forms of the results-file head: one blank before a number that is not
// negative (" 5", "-3.5").
std::string SignedNumberText(double value);
std::string SignedSingleText(float value);

}  // namespace bq
