// The critically damped followers: the step, angles the short way round, and
// the numbers and vectors that settle on their targets.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdAngles.h"
#include "Play/PlayGame/Camera/pgmSmoothedAngle.h"
#include "Play/PlayGame/Camera/pgmSmoothedFloat.h"
#include "Play/PlayGame/Camera/pgmSmoothedVec3.h"

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;

TEST(Smoothed, TheStepFollowsTheDampedFormulaAndJumpsWithoutATime)
{
    float velocity = 0.0f;
    // omega 8, x 0.8: k = 1 / 2.22752; the step lands at 1 - 1.8 k.
    EXPECT_NEAR(pgmSmoothCD(0.0f, 1.0f, velocity, 1.0f, 0.1f), 0.191918f, 1e-5f);
    EXPECT_NEAR(velocity, 2.873152f, 1e-5f);
    for (float time : {0.0f, -1.0f, std::nanf("")})
    {
        float kept = 3.0f;
        EXPECT_EQ(pgmSmoothCD(5.0f, 7.0f, kept, time, 0.1f), 7.0f);
        EXPECT_EQ(kept, 3.0f);
    }
    // Many steps approach the target without passing it.
    float value = 0.0f;
    velocity = 0.0f;
    for (int i = 0; i < 200; ++i)
    {
        value = pgmSmoothCD(value, 10.0f, velocity, 0.5f, 1.0f / 30.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Smoothed, AnAngleTurnsTheShortWayAndIgnoresTinyOrNoDifferences)
{
    pgmSmoothedAngle angle;
    angle.init(3.1f, 1.0f);
    angle.setTarget(-3.1f);
    angle.update(0.1f);
    EXPECT_GT(angle.getValue(), 3.1f); // up through pi, not down through 0

    pgmSmoothedAngle tiny{1.0f, 1.00005f, 1.0f, 0.25f};
    tiny.update(0.1f);
    EXPECT_EQ(tiny.value, 1.0f);
    EXPECT_EQ(tiny.velocity, 0.25f);

    pgmSmoothedAngle resting{2.0f, 2.0f, 1.0f, 5.0f};
    resting.update(0.1f);
    EXPECT_EQ(resting.value, 2.0f);
    EXPECT_EQ(resting.velocity, 5.0f);

    pgmSmoothedAngle fullTurn{0.5f, 0.5f + CommonCore::kTwoPi, 1.0f, 0.0f};
    fullTurn.update(0.1f);
    EXPECT_NEAR(fullTurn.value, 0.5f, 1e-4f);
}

TEST(Smoothed, APairReadsAndSetsDirections)
{
    pgmSmoothedAnglePair pair;
    pair.init(0.1f);
    pair.initFromDirection({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(pair.yaw.value, 0.0f);
    EXPECT_NEAR(pair.pitch.value, CommonCore::kHalfPi, 1e-6f);

    pair.initFromDirection({0.0f, 1.0f, 0.0f});
    pair.setTargetDirection({1.0f, 0.0f, 0.0f});
    for (int i = 0; i < 100; ++i)
        pair.update(1.0f / 30.0f);
    const zdVec3 d = pair.getValueDirection();
    EXPECT_NEAR(d.x, 1.0f, 1e-3f);
    EXPECT_NEAR(d.y, 0.0f, 1e-3f);

    // Constrained to 0.5 around a reference at 0: the target and (without
    // keeping the value) the value stop at the window's edge.
    pgmSmoothedAnglePair reference;
    reference.init(0.1f);
    pair.yaw.init(1.0f);
    pair.pitch.init(-1.0f);
    EXPECT_TRUE(pair.constrainTo(reference, -0.5f, 0.5f, -0.5f, 0.5f, false));
    EXPECT_NEAR(pair.yaw.target, 0.5f, 1e-6f);
    EXPECT_NEAR(pair.yaw.value, 0.5f, 1e-6f);
    EXPECT_NEAR(pair.pitch.value, -0.5f, 1e-6f);
}

TEST(Smoothed, PairFollowersAreSetOneByOneAndKeepTheirValueWhenAsked)
{
    pgmSmoothedAnglePair pair;
    pair.init(0.2f);
    pair.yaw.velocity = 4.0f;
    pair.initSecond(0.3f);
    pair.setSecondTarget(0.6f);
    EXPECT_EQ(pair.getFirstValue(), 0.0f);
    EXPECT_EQ(pair.yaw.velocity, 4.0f); // the other follower is untouched
    EXPECT_EQ(pair.getSecondValue(), 0.3f);
    EXPECT_EQ(pair.getSecondTarget(), 0.6f);

    pair.yaw.initKeepingVelocity(1.0f, 0.5f);
    EXPECT_EQ(pair.yaw.velocity, 4.0f);
    EXPECT_EQ(pair.yaw.smoothingTime, 0.5f);
    pair.yaw.init(1.0f, 0.5f);
    EXPECT_EQ(pair.yaw.velocity, 0.0f);

    // Keeping the value: a value inside the window stays, one outside is
    // clamped, and the answer is the pitch value's clamp report.
    pgmSmoothedAnglePair reference;
    reference.init(0.1f);
    struct Case
    {
        float pitchValue, pitchTarget;
        bool clamped;
        float valueAfter, targetAfter;
    };
    const Case cases[] = {{0.2f, 0.9f, false, 0.2f, 0.5f}, {-0.8f, 0.1f, true, -0.5f, 0.1f}};
    for (const Case& c : cases)
    {
        pair.pitch.value = c.pitchValue;
        pair.pitch.target = c.pitchTarget;
        EXPECT_EQ(pair.constrainTo(reference, -3.0f, 3.0f, -0.5f, 0.5f, true), c.clamped) << c.pitchValue;
        EXPECT_NEAR(pair.pitch.target, c.targetAfter, 1e-6f);
        EXPECT_NEAR(pair.pitch.value, c.valueAfter, 1e-6f);
    }
}

TEST(Smoothed, NumbersAndVectorsSettleOnTheirTargets)
{
    pgmSmoothedFloat number{0.0f, 100.0f, 0.5f, 0.0f};
    number.update(1.0f / 30.0f);
    EXPECT_GT(number.current, 0.0f);
    EXPECT_LT(number.current, 100.0f);
    for (int i = 0; i < 300 && number.current != number.target; ++i)
        number.update(1.0f / 30.0f);
    EXPECT_EQ(number.current, 100.0f); // lands exactly once within 0.01
    EXPECT_EQ(number.velocity, 0.0f);

    pgmSmoothedVec3 vector{{0, 0, 0}, {30, -40, 0}, 0.5f, {}};
    vector.update(1.0f / 30.0f);
    const float travelled = vector.current.length();
    EXPECT_GT(travelled, 0.0f);
    EXPECT_LT(travelled, 50.0f);
    EXPECT_NEAR(vector.current.x / vector.current.y, -0.75f, 1e-4f); // one omega for every component
    for (int i = 0; i < 300 && vector.current != vector.target; ++i)
        vector.update(1.0f / 30.0f);
    EXPECT_EQ(vector.current, vector.target);
    EXPECT_EQ(vector.velocity, zdVec3());
}
} // namespace
