#pragma once
// The program's written numeric constants. Every formula uses these values, not the
// exact ones, so that results match the published tables computed with them.
namespace bq {
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPiInverse = 1.570796326794895;  // ArcSin, ArcCos
inline constexpr double kHalfPiAtan = 1.5707963267949;       // ATan2 axis values
inline constexpr double kDeg = 0.017453292519943278;         // one degree in radians
inline constexpr double kNoEvent = -9999;                    // rise/set/transit not found
inline constexpr int kTrue = -1;                             // flag values
inline constexpr int kFalse = 0;
}  // namespace bq
