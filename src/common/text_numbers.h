#pragma once
// Numbers in texts, always in the C locale ("." as decimal mark).
#include <cstdint>
#include <string>

namespace bq {

// The whole text (blanks around it allowed) as a number, such as "12", "-3.5", ".5",
// "1.2E-09"; anything else raises ProgramError 13 (type mismatch), a number beyond the double
// range ("1e400") ProgramError 6 (overflow). One too small for it ("1e-400") reads as 0.
double ParseStrictNumber(const std::string& text);
// The longest leading number of a typed text (leading blanks skipped); 0 when there is none.
// A number beyond the double range raises ProgramError 6 (overflow), as above.
double LeadingNumber(const std::string& text);

// Rounded half to even into the type's range, else ProgramError 6 (overflow).
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);
// Into single precision, else ProgramError 6 (overflow).
float ToSingle(double value);

// Shortest text that reads back to the same double ("0.5", "35.21667", "-1.2E-09").
std::string PlainNumber(double value);
// The short form joined into messages and scripts: one leading blank unless negative.
std::string ShortNumber(double value);
// The same two forms for a single-precision value, with the digits that single carries
// ("5.3", not "5.300000190734863").
std::string PlainSingle(float value);
std::string ShortSingle(float value);
// The sign-column form of a single that scripts record: as ShortSingle but without a zero
// before the decimal point (" .4", " 1.5", "-.25").
std::string SignColumnSingle(float value);

// `value` with at most `significantDigits` significant digits, trailing zeros dropped, an
// exponent only where printf's %g puts one ("545.4", "0.0003", "1e-05", "1e+20").
std::string GeneralNumber(double value, int significantDigits);

// `value` in fixed notation with at least `minDecimals` and at most `maxDecimals` (0..15)
// digits after the ".", rounded at the last of them, trailing zeros beyond the minimum
// dropped: (1, 2) gives "10.0", "-0.97", "10.59" (the display pattern "##0.0#").
std::string DecimalText(double value, int minDecimals, int maxDecimals);

}  // namespace bq
