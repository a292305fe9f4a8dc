#pragma once
// gciInterpolationCurve: the curves of the interpolation keys. A segment runs
// from the value y0 of the earlier key to y1 of the later one; the later
// key's type picks the curve and t in [0, 1] is the part of the segment
// reached. Values have one to four components, evaluated one by one (the
// spline tangents are clamped by vector lengths). Integer values compute in
// float and truncate toward zero, halves of the in-out curves and spline
// tangents included.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gciInterpolationCurve
{
public:
    enum Type : uint32_t
    {
        STEP = 1,
        LINEAR = 2,
        SPHERICAL = 4,
        SPLINE_OLD = 8,
        EASE_IN_P1 = 16,
        EASE_OUT_P1 = 32,
        EASE_INOUT_P1 = 64,
        EASE_IN_P2 = 128,
        EASE_OUT_P2 = 256,
        EASE_INOUT_P2 = 512,
        EASE_IN_P3 = 1024,
        EASE_OUT_P3 = 2048,
        EASE_INOUT_P3 = 4096,
        SPLINE_TANG_AUTO = 8192,
        SPLINE_TANG_MANUAL = 16384,
    };
    // Every type (bits 0 to 27).
    static constexpr uint32_t kAllTypes = 268435455u;
    static constexpr int32_t kMaxComponents = 4;

    // The four values around the time; null where the key is absent.
    struct Values
    {
        const float* y0 = nullptr;
        const float* y1 = nullptr;
        const float* yp = nullptr;
        const float* yn = nullptr;
    };

    // Zero without y0, y0 without y1, else the curve of the type between
    // them; d is the segment's length in seconds. An unhandled type (the
    // manual spline among them: its tangents are the caller's) gives zero.
    static void evaluate(uint32_t type, float t, float d, int32_t count, const Values& values, bool integer,
                         float* out);
    // The cubic Hermite curve over an interval of length d.
    static void hermite(float t, float d, int32_t count, const float* y0, const float* y1, const float* m0,
                        const float* m1, float* out);
};
} // namespace ZendelGame
