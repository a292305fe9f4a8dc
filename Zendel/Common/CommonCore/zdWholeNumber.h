#pragma once
// A float or double as a whole int, for values that come from data, saves or
// play and may lie anywhere: truncated toward zero, a value beyond the int
// range held at its nearest end and one that is not a number read as 0, where
// a plain conversion of such a value is undefined.

#include <cstdint>
#include <limits>

namespace CommonCore
{
namespace zdWholeNumberDetail
{
template <typename Real> int32_t truncate(Real value)
{
    if (!(value == value))
        return 0;
    if (value >= Real(2147483648.0))
        return std::numeric_limits<int32_t>::max();
    if (value <= Real(-2147483648.0))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
} // namespace zdWholeNumberDetail

inline int32_t truncateToInt32(float value) { return zdWholeNumberDetail::truncate(value); }
inline int32_t truncateToInt32(double value) { return zdWholeNumberDetail::truncate(value); }

// A colour channel: held in 0 to 255 (NaN as 0), truncated.
inline uint8_t clampToByte(float value)
{
    return static_cast<uint8_t>(value > 0.0f ? (value < 255.0f ? value : 255.0f) : 0.0f);
}
} // namespace CommonCore
