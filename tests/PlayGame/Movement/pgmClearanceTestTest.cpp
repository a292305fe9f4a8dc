// The clearance test: a corridor as wide as its radius between two points is
// free unless something stands in it or beside its middle within the radius.
#include "PlayGame/PathWorldFixture.h"

#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmClearanceTest.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
using ClearanceTestTest = ZendelTest::PathWorldTest;

TEST_F(ClearanceTestTest, ACorridorIsBlockedByWhatStandsInItOrBesideItWithinItsRadius)
{
    addBox({-2000, -2000, -10}, {2000, 2000, 0});
    struct Case
    {
        const char* what;
        zdVec3 boxMin;
        zdVec3 boxMax;
        float radius;
        bool blocked;
    };
    const Case cases[] = {
        {"a wall across", {200, -500, 0}, {300, 500, 400}, -1.0f, true},
        {"a post beside, within 60", {200, 40, 0}, {300, 100, 400}, -1.0f, true},
        {"a post beside, without radius", {200, 40, 0}, {300, 100, 400}, 0.0f, false},
        {"a post farther than 60", {200, 90, 0}, {300, 150, 400}, -1.0f, false},
    };
    for (const Case& c : cases)
    {
        addBox(c.boxMin, c.boxMax);
        pgmClearanceTest test;
        test.start = {0, 0, 50};
        test.end = {500, 0, 50};
        test.radius = c.radius;
        EXPECT_EQ(test.run(world, 0), c.blocked) << c.what;
        EXPECT_EQ(test.blocked != 0, c.blocked) << c.what;
        // Snapped to the floor and raised.
        const zdVec3 expected = c.blocked ? zdVec3(0, 0, 200) : zdVec3(500, 0, 200);
        EXPECT_NEAR((test.result - expected).length(), 0.0f, 1e-3f) << c.what;
        host.physics().clearBoxes();
        addBox({-2000, -2000, -10}, {2000, 2000, 0});
    }
}
} // namespace

namespace
{
using ClearSightTest = ZendelTest::PathWorldTest;

// Sight: ahead of the looker (within about 72 degrees of its facing) and no
// obstacle between the two.
TEST_F(ClearSightTest, ACharacterSeesWhatStandsAheadWithNothingBetween)
{
    addBox({-2000, -2000, -10}, {2000, 2000, 0});
    pgmGAcCharacter* looker = spawnCharacter("looker", {0, 0, 0});
    pgmGAcCharacter* ahead = spawnCharacter("ahead", {800, 0, 0});
    pgmGAcCharacter* aside = spawnCharacter("aside", {100, 800, 0});
    pgmGAcCharacter* behind = spawnCharacter("behind", {-800, 0, 0});
    ASSERT_TRUE(looker && ahead && aside && behind);
    looker->setRotation({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(pgmHasClearSightTo(looker, ahead));
    EXPECT_FALSE(pgmHasClearSightTo(looker, aside));
    EXPECT_FALSE(pgmHasClearSightTo(looker, behind));
    EXPECT_FALSE(pgmHasClearSightTo(looker, nullptr));
    EXPECT_FALSE(pgmHasClearSightTo(nullptr, ahead));
    addBox({400, -500, 0}, {450, 500, 400});
    EXPECT_FALSE(pgmHasClearSightTo(looker, ahead));
}
} // namespace
