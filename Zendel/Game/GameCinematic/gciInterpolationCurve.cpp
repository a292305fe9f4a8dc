/*
 * Computes the value between two keys, component by component, without keeping any state. evaluate
 * first settles the cases of a missing key, then either derives tangents from the neighbouring
 * keys and passes them to hermite, or applies a closed formula per component. Integer values stay
 * in float throughout and lose their fraction at the end.
 */
#include "Game/GameCinematic/gciInterpolationCurve.h"

#include <cmath>
#include <initializer_list>

namespace ZendelGame
{
namespace
{
float lengthOf(int32_t count, const float* v)
{
    float sum = 0.0f;
    for (int32_t i = 0; i < count; ++i)
        sum += v[i] * v[i];
    return std::sqrt(sum);
}

// Tangents longer than the segment's rise are cut to it (signed for one
// component: a falling tangent is left), and both shrink when the next
// segment rises more steeply.
void clampTangents(int32_t count, const float* y0, const float* y1, const float* yn, float* m0, float* m1)
{
    // The arrays hold kMaxComponents values, so count must have passed the range check in
    // evaluate.
    float rise[gciInterpolationCurve::kMaxComponents];
    float ahead[gciInterpolationCurve::kMaxComponents];
    for (int32_t i = 0; i < count; ++i)
    {
        rise[i] = y1[i] - y0[i];
        ahead[i] = yn[i] - y1[i];
    }
    const float g = lengthOf(count, rise);
    for (float* m : {m0, m1})
    {
        // g is a length and so never negative: with a rise of -4 it is 4, a tangent of 6 is cut to
        // 4 and one of -6 stays.
        if (count == 1)
        {
            if (m[0] > g)
                m[0] = g;
            continue;
        }
        const float length = lengthOf(count, m);
        // A length above g is above zero, so the division below cannot meet a zero length.
        if (length > g)
            for (int32_t i = 0; i < count; ++i)
                m[i] *= g / length;
    }
    const float l = lengthOf(count, ahead);
    // With g = 2 and l = 6 both tangents are divided by 3. On a flat segment g is 0, the quotient
    // is infinite in IEEE arithmetic and finite tangents become zero.
    if (l > g)
        for (int32_t i = 0; i < count; ++i)
        {
            m0[i] /= l / g;
            m1[i] /= l / g;
        }
}
} // namespace

// The weights give exactly y0 at t = 0 and y1 at t = 1. At t = 0.5 they are 0.5, 0.125, 0.5 and
// -0.125, so equal tangents cancel out in the middle. d scales the tangents from per second to per
// segment.
void gciInterpolationCurve::hermite(float t, float d, int32_t count, const float* y0, const float* y1, const float* m0,
                                    const float* m1, float* out)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = 3.0f * t2 - 2.0f * t3;
    const float h11 = t3 - t2;
    for (int32_t i = 0; i < count; ++i)
        out[i] = h00 * y0[i] + h10 * d * m0[i] + h01 * y1[i] + h11 * d * m1[i];
}

void gciInterpolationCurve::evaluate(uint32_t type, float t, float d, int32_t count, const Values& values, bool integer,
                                     float* out)
{
    // A count out of range leaves out untouched, unlike the other early exits.
    if (count < 1 || count > kMaxComponents)
        return;
    // Cleared first, because a missing y0 and an unhandled type both return with these zeros as
    // the result.
    for (int32_t i = 0; i < count; ++i)
        out[i] = 0.0f;
    const float* y0 = values.y0;
    const float* y1 = values.y1;
    if (!y0)
        return;
    if (!y1)
    {
        for (int32_t i = 0; i < count; ++i)
            out[i] = y0[i];
        return;
    }
    // The in-out curves run their two halves over u = 2t (a segment of no
    // length is past its middle).
    const float u = d > 0.0f ? (d * t) / (d / 2.0f) : 2.0f * t;
    if (type == SPLINE_OLD || type == SPLINE_TANG_AUTO)
    {
        // Each tangent is half the difference of the values on either side of its key: with yp = 0
        // and y1 = 4, m0 is 2. Without the outer neighbour the tangent stays zero and the curve is
        // flat at that end.
        float m0[kMaxComponents] = {};
        float m1[kMaxComponents] = {};
        for (int32_t i = 0; i < count; ++i)
        {
            if (values.yp)
                m0[i] = (y1[i] - values.yp[i]) / 2.0f;
            if (values.yn)
                m1[i] = (values.yn[i] - y0[i]) / 2.0f;
            if (integer)
            {
                m0[i] = std::trunc(m0[i]);
                m1[i] = std::trunc(m1[i]);
            }
        }
        // The clamp measures the next segment, so it needs yn; without it the tangents go in as
        // computed.
        if (type == SPLINE_OLD && values.yn)
            clampTangents(count, y0, y1, values.yn, m0, m1);
        // Only the old spline depends on the segment's seconds; the automatic one passes 1, so its
        // shape is the same for a short and a long segment.
        hermite(t, type == SPLINE_OLD ? d : 1.0f, count, y0, y1, m0, m1, out);
    }
    else
    {
        for (int32_t i = 0; i < count; ++i)
        {
            const float a = y0[i];
            const float c = y1[i] - a;
            // An integer rise of 5 has a half of 2, so the in-out curves pass through a + 2 in the
            // middle.
            const float half = integer ? std::trunc(c / 2.0f) : c / 2.0f;
            const float s = t - 1.0f;
            const float w = u - 2.0f;
            float v = 0.0f;
            switch (type)
            {
            case STEP:
                // Holds the earlier value for the whole segment and changes only when t reaches 1.
                v = t < 1.0f ? a : y1[i];
                break;
            case LINEAR:
            case SPHERICAL:
                v = a + c * t;
                break;
            case EASE_IN_P1:
                v = a + c * t * t;
                break;
            case EASE_OUT_P1:
                v = a - c * t * (t - 2.0f);
                break;
            case EASE_INOUT_P1:
                // Both branches meet at u = 1: with c = 8 the half is 4 and each gives a + 4; at u
                // = 2 the second gives a + 8.
                v = u < 1.0f ? a + half * u * u : a - half * ((u - 1.0f) * (u - 3.0f) - 1.0f);
                break;
            case EASE_IN_P2:
                v = a + c * t * t * t;
                break;
            case EASE_OUT_P2:
                v = a + c * (s * s * s + 1.0f);
                break;
            case EASE_INOUT_P2:
                v = u < 1.0f ? a + half * u * u * u : a + half * (w * w * w + 2.0f);
                break;
            case EASE_IN_P3:
                v = a + c * t * t * t * t;
                break;
            case EASE_OUT_P3:
                v = a - c * (s * s * s * s - 1.0f);
                break;
            case EASE_INOUT_P3:
                v = u < 1.0f ? a + half * u * u * u * u : a - half * (w * w * w * w - 2.0f);
                break;
            default:
                return; // zero
            }
            out[i] = v;
        }
    }
    if (integer)
        for (int32_t i = 0; i < count; ++i)
            out[i] = std::trunc(out[i]);
}
} // namespace ZendelGame
