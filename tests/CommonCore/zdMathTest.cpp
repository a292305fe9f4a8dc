/*
 * Checks the angle, direction, vector, matrix and float-to-integer helpers against values worked
 * out by hand. Angles are in radians, and several cases sit close to ±π, where the short way round
 * crosses the wrap. The matrix tests fix the conventions that callers depend on: the order in
 * which products apply, which elements a rotation copy touches, and which rows carry scale. Other
 * cases feed in infinities, NaN, out-of-range numbers and vertical directions, where a plain
 * formula would give NaN, loop without end or overflow.
 */
#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Common/CommonCore/zdYawPitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using namespace CommonCore;

// Default tolerance for results that pass through float rounding; chains of several trigonometric
// steps use a looser 1e-4.
constexpr float kEps = 1e-5f;

void expectVec(const zdVec3& v, float x, float y, float z, float eps = kEps)
{
    EXPECT_NEAR(v.x, x, eps);
    EXPECT_NEAR(v.y, y, eps);
    EXPECT_NEAR(v.z, z, eps);
}

TEST(Angles, DeltaWrapAndStepTable)
{
    struct Case
    {
        float from, to, expected;
    } deltas[] = {
        {3.0f, -3.0f, 0.2831853f}, // the shorter turn, not −6
        {-3.0f, 3.0f, -0.2831853f},
        {0.0f, kTwoPi, 0.0f},
        {0.0f, 1.0f, 1.0f},
        {0.0f, 3.0f * kPi, kPi}, // fmod leaves π: not wrapped further
        {1.0f, 1.0f + 5.0f * kTwoPi + 0.5f, 0.5f},
    };
    for (const Case& c : deltas)
        EXPECT_NEAR(angleDelta(c.from, c.to), c.expected, 1e-4f) << c.from << " -> " << c.to;

    // The difference here is first minus second, the reverse of angleDelta(from, to): 3 - (-3) =
    // 6, and one turn less gives about -0.283.
    EXPECT_NEAR(wrapAngleDifference(3.0f, -3.0f), 6.0f - kTwoPi, kEps);
    // One added turn gives -3.717, still below -π, so a second is needed and the result is about
    // 2.566.
    EXPECT_NEAR(wrapAngleDifference(-10.0f, 0.0f), -10.0f + 2 * kTwoPi, kEps);
    // Far-off and non-finite differences end (the stepping loops alone would not).
    float far = wrapAngleDifference(1e30f, 0.0f);
    // Floats near 1e30 lie much further apart than 2π, so subtracting one turn changes nothing.
    // Only the range is checked, as the exact angle has no meaning at that size.
    EXPECT_TRUE(far >= -kPi && far <= kPi);
    EXPECT_TRUE(std::isinf(wrapAngleDifference(std::numeric_limits<float>::infinity(), 0.0f)));
    EXPECT_TRUE(std::isnan(wrapAngleDifference(NAN, 0.0f)));

    bool clamped = false;
    // The change is held between the two step limits: a full turn of 1.0 is cut to 0.1, and the
    // flag reports the cut.
    EXPECT_FLOAT_EQ(angleStepClamped(0.0f, 1.0f, -0.1f, 0.1f, &clamped), 0.1f);
    EXPECT_TRUE(clamped);
    EXPECT_FLOAT_EQ(angleStepClamped(0.0f, -1.0f, -0.1f, 0.1f, &clamped), -0.1f);
    EXPECT_TRUE(clamped);
    EXPECT_FLOAT_EQ(angleStepClamped(1.0f, 1.05f, -0.1f, 0.1f, &clamped), 1.05f);
    // The flag was true from the call before, so this shows that a step within the limits writes
    // false and does not leave the old value.
    EXPECT_FALSE(clamped);
    EXPECT_FLOAT_EQ(angleStepClamped(0.0f, 1.0f, -0.1f, 0.1f), 0.1f);

    EXPECT_TRUE(isInvalidFloat(NAN));
    EXPECT_TRUE(isInvalidFloat(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(isInvalidFloat(-std::numeric_limits<float>::infinity()));
    // The largest finite float is still valid; only infinities and NaN count as invalid.
    EXPECT_FALSE(isInvalidFloat(kFloatMax));
    EXPECT_FALSE(isInvalidFloat(-1.5f));

    EXPECT_NEAR(radiansToDegrees(kHalfPi), 90.0f, 1e-4f);
    EXPECT_NEAR(degreesToRadians(180.0f), kPi, 1e-6f);
}

TEST(Angles, DirectionsAndYawPitch)
{
    zdYawPitch up = directionToYawPitch({0.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(up.getPitch(), kHalfPi);
    // Straight up has no heading of its own, so yaw comes back as exactly 0.
    EXPECT_EQ(up.getYaw(), 0.0f);
    // A direction a rounding step longer than 1 does not give NaN.
    zdYawPitch over = directionToYawPitch({0.0f, 0.0f, 1.0000001f});
    EXPECT_FALSE(std::isnan(over.getPitch()));

    // The round trip works because the yaw lies within ±π and the pitch within ±π/2, where one
    // direction stands for one pair of angles.
    zdYawPitch yp(0.7f, -0.3f);
    zdYawPitch back(yp.toDirection());
    EXPECT_NEAR(back.getYaw(), 0.7f, kEps);
    EXPECT_NEAR(back.getPitch(), -0.3f, kEps);
    // Yaw is measured from +x towards +y.
    expectVec(zdYawPitch(kHalfPi, 0.0f).toDirection(), 0.0f, 1.0f, 0.0f);

    // Height plays no part: only (1, 0) and (0, 5) are compared, a quarter turn apart.
    EXPECT_NEAR(yawBetween({1, 0, 0}, {0, 5, 3}), kHalfPi, kEps);
    EXPECT_NEAR(yawBetween({-1, 0.1f, 0}, {-1, -0.1f, 0}), 2 * std::atan(0.1f), 1e-4f); // across ±π

    zdYawPitch a(3.0f, 0.1f), b(-3.0f, 0.2f);
    zdYawPitch d = a.delta(b); // a − b, wrapped
    EXPECT_NEAR(d.getYaw(), 6.0f - kTwoPi, 1e-4f);
    EXPECT_NEAR(d.getPitch(), -0.1f, kEps);
    // The yaw gap across π is about 0.283, inside a limit of 0.3 but outside 0.28. Without
    // wrapping it would be 6.
    EXPECT_TRUE(a.isNear(b, 0.3f, 0.2f));
    EXPECT_FALSE(a.isNear(b, 0.28f, 0.2f));
    // The pitch gap is exactly 0.1, since 0.2f is twice 0.1f as a float. A gap equal to the limit
    // therefore counts as not near.
    EXPECT_FALSE(a.isNear(b, 0.3f, 0.1f)); // strictly greater
    zdYawPitch half = a.blend(b, 0.5f);
    EXPECT_NEAR(half.getYaw(), 3.0f + 0.5f * (kTwoPi - 6.0f), 1e-4f); // through π, not through 0
    // Zero minus (2π - 0.5) wraps to +0.5, the short way home, while the pitch simply changes
    // sign.
    zdYawPitch home = zdYawPitch(kTwoPi - 0.5f, 0.25f).deltaToZero();
    EXPECT_NEAR(home.getYaw(), 0.5f, 1e-4f);
    EXPECT_NEAR(home.getPitch(), -0.25f, kEps);
    EXPECT_EQ((a + b) * 2.0f, zdYawPitch(0.0f, 0.6f));
}

TEST(Vec3, Arithmetic)
{
    // Chosen for whole results: 9 + 16 + 144 = 169, and its root is 13.
    zdVec3 v(3.0f, 4.0f, 12.0f);
    EXPECT_FLOAT_EQ(v.squaredLength(), 169.0f);
    EXPECT_FLOAT_EQ(v.length(), 13.0f);
    expectVec(v.normalized(), 3.0f / 13, 4.0f / 13, 12.0f / 13);
    EXPECT_FLOAT_EQ(v.dot({1, 1, 1}), 19.0f);
    expectVec(zdVec3::cross({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
    v /= 2.0f;
    expectVec(v * 2.0f, 3, 4, 12);
}

TEST(Matrix44, RotationTranslationAndProducts)
{
    zdMatrix44 r;
    r.makeRotationZ(kHalfPi);
    float in[4] = {1, 0, 0, 0}, out[4];
    // The output comes first. The fourth component is 0, so the input is a direction, and a
    // quarter turn about z carries +x to +y.
    r.transform(out, in);
    EXPECT_NEAR(out[0], 0.0f, kEps);
    EXPECT_NEAR(out[1], 1.0f, kEps);
    EXPECT_NEAR(out[2], 0.0f, kEps);
    EXPECT_NEAR(out[3], 0.0f, kEps);

    zdMatrix44 t;
    t.makeTranslation({10, 20, 30});
    expectVec(t.transformPoint({1, 2, 3}), 11, 22, 33);
    // A vector ignores the translation that moved the point above.
    expectVec(t.transformVector({1, 2, 3}), 1, 2, 3);

    // r.multiply(t) = t × r: translate, then rotate; (r * t) rotates first.
    expectVec(r.multiply(t).transformPoint({1, 0, 0}), -20, 11, 30);
    // Rotating first takes (1, 0, 0) to (0, 1, 0), and the translation then gives (10, 21, 30).
    // The other order moves to (11, 20, 30) and rotates that to (-20, 11, 30).
    expectVec((r * t).transformPoint({1, 0, 0}), 10, 21, 30);

    zdMatrix44 m = zdMatrix44::fromAngles(0.4f, -0.2f, 1.1f) * t;
    zdMatrix44 product = m * m.inverse();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(product(i, j), i == j ? 1.0f : 0.0f, 1e-4f) << i << "," << j;

    // The 7 and 8 are markers outside the upper 3x3 block; copying the rotation must leave them
    // alone.
    zdMatrix44 target;
    target(0, 3) = 7.0f;
    target(3, 0) = 8.0f;
    m.getRotation(target);
    EXPECT_EQ(target(0, 0), m(0, 0));
    EXPECT_EQ(target(2, 2), m(2, 2));
    EXPECT_EQ(target(0, 3), 7.0f);
    EXPECT_EQ(target(3, 0), 8.0f);

    // The fourth value in each row is a marker that must not reach the matrix, whose last column
    // stays 0, 0, 0, 1.
    float rows[3][4] = {{1, 2, 3, 9}, {4, 5, 6, 9}, {7, 8, 9, 9}};
    zdMatrix44 rp = zdMatrix44::fromRotationAndPosition(rows[0], rows[1], rows[2], {1, 2, 3});
    EXPECT_EQ(rp(0, 3), 0.0f);
    EXPECT_EQ(rp(2, 1), 8.0f);
    expectVec(rp.getTranslation(), 1, 2, 3);
    EXPECT_EQ(rp(3, 3), 1.0f);
}

TEST(Matrix44, AnglesRoundTripWithScale)
{
    struct Case
    {
        // The y angles stay inside ±π/2. Beyond that, a different triple describes the same
        // rotation and the angles would not come back as given.
        float x, y, z;
    } cases[] = {{0.1f, 0.2f, 0.3f}, {-2.5f, 1.2f, 3.0f}, {0.0f, -1.0f, -3.1f}, {0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases)
    {
        zdMatrix44 m = zdMatrix44::fromAngles(c.x, c.y, c.z);
        expectVec(m.toAngles(), c.x, c.y, c.z, 1e-4f);
        // Scaled axes give the same angles and the scale back.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                m(r, k) *= static_cast<float>(r + 2);
        // Row r was multiplied by r + 2, so the lengths of the three rows are the scale, and
        // toAngles has to divide it out.
        expectVec(m.getScale(), 2, 3, 4, 1e-4f);
        expectVec(m.toAngles(), c.x, c.y, c.z, 1e-4f);
    }
    // Straight up or down (y = ±π/2): no NaN.
    zdVec3 steep = zdMatrix44::fromAngles(0.3f, kHalfPi, 0.0f).toAngles();
    // At this pitch the x and z turns share one axis and cannot be told apart, so only y is
    // compared, and with a looser tolerance.
    EXPECT_FALSE(std::isnan(steep.x) || std::isnan(steep.y) || std::isnan(steep.z));
    EXPECT_NEAR(steep.y, kHalfPi, 1e-3f);

    // toMatrix: yaw 0 looks along +x: row 1 (the character's forward) is +x.
    zdMatrix44 look = zdYawPitch(0.0f, 0.0f).toMatrix(0.0f);
    expectVec(look.getRowVec3(1), 1, 0, 0);
}

TEST(WholeNumber, TruncatesTowardZeroAndHoldsTheIntRange)
{
    // Converting an out-of-range float to an integer is undefined in C++, so these limits have to
    // be applied before the cast. The maximum itself has no exact float: 2147483520 is the last
    // one below 2^31, and the next is 2^31 itself.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const struct
    {
        float value;
        int32_t whole;
    } cases[] = {
        {1.9f, 1},
        {-1.9f, -1},
        {0.0f, 0},
        {2147483520.0f, 2147483520}, // the largest float below 2^31
        {2147483648.0f, kMax},
        {4294967296.0f, kMax},
        {-2147483648.0f, kMin},
        {-4294967296.0f, kMin},
        {std::numeric_limits<float>::infinity(), kMax},
        {-std::numeric_limits<float>::infinity(), kMin},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truncateToInt32(c.value), c.whole) << c.value;

    // Colour channels: 0 to 255, NaN as 0.
    EXPECT_EQ(clampToByte(12.7f), 12);
    EXPECT_EQ(clampToByte(-3.0f), 0);
    EXPECT_EQ(clampToByte(300.0f), 255);
    EXPECT_EQ(clampToByte(std::numeric_limits<float>::infinity()), 255);
    EXPECT_EQ(clampToByte(std::numeric_limits<float>::quiet_NaN()), 0);
}
} // namespace
